#pragma once
// The remote selection on the session bus: another of the user's programs sends the
// signal mainte (path /com/tessary/pympro, interface com.tessary.pympro) with one text,
// and the answer is the same signal carrying "echo".
#include <QObject>
#include <QString>

namespace pym::maintenance {

inline constexpr char kSelectionPath[] = "/com/tessary/pympro";
inline constexpr char kSelectionInterface[] = "com.tessary.pympro";
inline constexpr char kSelectionMember[] = "mainte";

class RemoteSelection : public QObject {
  Q_OBJECT

 public:
  explicit RemoteSelection(QObject* parent = nullptr);
  ~RemoteSelection() override;
  // False without a session bus: the application then simply gets no remote selection.
  bool isListening() const { return listening_; }
  static bool post(const QString& text);

 signals:
  void received(const QString& text);

 private slots:
  void onSignal(const QString& text);

 private:
  bool listening_ = false;
};

}  // namespace pym::maintenance
