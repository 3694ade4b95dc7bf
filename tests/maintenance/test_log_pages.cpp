// The log procedure against the simulated printer: the file named from the printer's
// serial (made safe) and the time, the pieces written in order, the progress, a failed
// transfer leaving no file, a folder that takes no file, and Browse.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileDialog>
#include <QProgressBar>
#include <QRegularExpression>
#include <QStandardPaths>
#include <cstring>
#include <filesystem>

#include "bidi/commands/command_catalogue.h"
#include "maintenance/pages/LogPages.h"
#include "maintenance/pages/log_file.h"
#include "procedure_fixture.h"
#include "support/temp_dir.h"

using namespace pym::wizard;
using pym::maintenance::LogPages;
using pym::simulator::Bytes;
using pym::simulator::CommandReply;
using pymtest::ProcedureApp;
namespace catalogue = ZrBidi::commands::catalogue;

namespace {

// The simulator's log is requested under this id and answered with pieces under the next one.
constexpr std::uint16_t kLogRequest = 0x23;
constexpr std::uint16_t kLogPiece = 0x06;

// Builds one piece of the log: a 16-byte header with the piece number at byte 4, the data length
// at byte 8 and the last-piece mark at byte 12, followed by the data.
Bytes Piece(std::uint32_t number, const std::string& data, bool last) {
  Bytes payload(16 + data.size(), 0);
  for (int i = 0; i < 4; ++i) {
    // The shifts run 24, 16, 8, 0, so the most significant byte comes first: a length of 13 is
    // stored as 0, 0, 0, 13.
    payload[4 + i] = static_cast<std::uint8_t>(number >> (24 - 8 * i));
    payload[8 + i] = static_cast<std::uint8_t>(data.size() >> (24 - 8 * i));
  }
  payload[12] = last ? 1 : 0;
  std::memcpy(payload.data() + 16, data.data(), data.size());
  return payload;
}

class Log : public ::testing::Test {
 protected:
  // The serial follows an 18-character identifier that starts at byte 4, hence byte 22. At most 18
  // characters are copied, ending at byte 40 of 48, so a longer serial cannot run past the buffer.
  void SetSerial(const std::string& serial) {
    Bytes identifiers(48, 0);
    std::memcpy(identifiers.data() + 4, "QZR60SBJ2000042123", 18);
    std::memcpy(identifiers.data() + 22, serial.data(), std::min<std::size_t>(serial.size(), 18));
    app.sim.set_reply(catalogue::FetchIdentifiers.requestId,
                      CommandReply{catalogue::FetchIdentifiers.responseId, identifiers});
  }
  // The first piece is the reply itself and the rest follow it in reply.more, numbered from 0. The
  // last one carries the end mark, which for a single piece is the first. The list must not be
  // empty.
  void SetLog(const std::vector<std::string>& pieces) {
    CommandReply reply{kLogPiece, Piece(0, pieces[0], pieces.size() == 1)};
    for (std::size_t i = 1; i < pieces.size(); ++i)
      reply.more.push_back({reply.replyId, Piece(static_cast<std::uint32_t>(i), pieces[i], i + 1 == pieces.size())});
    app.sim.set_reply(kLogRequest, reply);
  }
  // Opens the procedure and saves into `folder`.
  void Save(const QString& folder) {
    // Returns with the procedure on step 1 if the log could be started, or still on step 0 if the
    // folder took no file. The tests check which.
    app.open("radioLog");
    ASSERT_NE(app.pagesAs<LogPages>(), nullptr);
    app.field("text1File")->setText(folder);
    app.next();
  }
  // The directory is listed in no particular order, so the tests rely on the count or on a single
  // entry.
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) names.push_back(entry.path().filename().string());
    return names;
  }
  QProgressBar* progress() const { return app.outlet<QProgressBar>("progress2Log"); }

  // Declared before app so that it is destroyed after it: the folder still exists while the
  // application shuts down.
  pymtest::TempDir dir;
  ProcedureApp app;
};

TEST_F(Log, ThePiecesLandInTheFileInOrder) {
  SetSerial("SN001234");
  SetLog({"first piece, ", "second piece, ", "last piece"});
  ASSERT_NO_FATAL_FAILURE(Save(QString::fromStdString(dir.path().string())));
  ASSERT_EQ(app.step(), 1);
  const auto files = Files();
  ASSERT_EQ(files.size(), 1u);
  // SN001234 contributes its 1234. The two groups of digits after it are the time down to the
  // minute, so they are matched by shape and not by value.
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^PYM6E_xxxx1234_\\d{6}_\\d{4}\\.log$"))
                  .match(QString::fromStdString(files[0]))
                  .hasMatch())
      << files[0];
  EXPECT_EQ(pymtest::read_file(dir.path() / files[0]), "first piece, second piece, last piece");
  EXPECT_EQ(progress()->value(), pym::maintenance::kLogProgressMax);
  EXPECT_EQ(progress()->maximum(), pym::maintenance::kLogProgressMax);
  const QString path = app.pagesAs<LogPages>()->logPath();
  EXPECT_EQ(app.text("label2Message"), path + "\n" + pym::qt::text("IDS_LOG2_3"));
  EXPECT_EQ(app.buttons(), (std::vector<bool>{true, true, true, false}));
  app.next();
  EXPECT_TRUE(app.onMain());
}

// The cases fit one rule: of the first eight characters at most, the last four are used, and dots,
// slashes and control characters become underscores. ABCDEFGHIJ is cut to ABCDEFGH and gives EFGH;
// 12/../AB ends in ./AB and gives __AB. A serial shorter than four gives a shorter part.
TEST_F(Log, TheSerialIsMadeSafeForTheFileName) {
  const struct {
    const char* serial;
    const char* part;
  } cases[] = {{"ABCDEFGHIJ", "EFGH"}, {"12/../AB", "__AB"}, {"AB\x01\x1f\tZ", "___Z"}, {"..", "__"}};
  for (const auto& c : cases) {
    SetSerial(c.serial);
    SetLog({"log"});
    ASSERT_NO_FATAL_FAILURE(Save(QString::fromStdString(dir.path().string())));
    ASSERT_EQ(app.step(), 1) << c.serial;
    const QString path = app.pagesAs<LogPages>()->logPath();
    // A slash or a pair of dots left in the name would put the file into another folder, so the
    // folder is compared as well as the name.
    EXPECT_EQ(QFileInfo(path).absolutePath(), QFileInfo(QString::fromStdString(dir.path().string())).absoluteFilePath());
    EXPECT_TRUE(QFileInfo(path).fileName().startsWith(QStringLiteral("PYM6E_xxxx%1_").arg(QLatin1String(c.part))))
        << path.toStdString();
    EXPECT_TRUE(QFileInfo::exists(path));
    // The procedure has to end on the main page before the next case can open it. The files of
    // earlier cases stay in the folder, which is why the path is taken from the page.
    app.next();
    ASSERT_TRUE(app.onMain());
  }
}

// Four bytes are less than the 16-byte header, so the transfer fails on its first piece. The
// failure is told in the page's message and not in an alert, the partly written file is gone, and
// Next still leads out.
TEST_F(Log, AFailedTransferLeavesNoFile) {
  SetSerial("SN1234");
  app.sim.set_reply(kLogRequest, CommandReply{kLogPiece, Bytes(4, 0)});  // a piece without its header
  ASSERT_NO_FATAL_FAILURE(Save(QString::fromStdString(dir.path().string())));
  ASSERT_EQ(app.step(), 1);
  EXPECT_EQ(app.text("label2Message"), pym::qt::text("IDS_LOG2_FAILED"));
  EXPECT_EQ(progress()->value(), progress()->minimum());
  EXPECT_TRUE(Files().empty());
  EXPECT_FALSE(app.takeAlert().shown);
  app.next();
  EXPECT_TRUE(app.onMain());
}

// A path below a plain file cannot be created. That is found out before the printer is asked for
// its log, so the procedure stays on step 0 and no request is recorded.
TEST_F(Log, AFolderThatTakesNoFileStaysOnTheFirstStep) {
  SetSerial("SN1234");
  dir.write("plain file", "");
  ASSERT_NO_FATAL_FAILURE(Save(QString::fromStdString((dir / "plain file").string())));
  EXPECT_EQ(app.step(), 0);
  const ProcedureApp::Alert alert = app.takeAlert();
  EXPECT_TRUE(alert.shown);
  EXPECT_EQ(alert.text, pym::qt::text("IDS_LOG1_FAILED"));
  EXPECT_EQ(alert.informative, "");
  EXPECT_TRUE(app.requests(kLogRequest).empty());
}

TEST_F(Log, ASecondRunInTheSameMinuteOverwritesTheFile) {
  SetSerial("SN1234");
  // Two runs whose names fall in one minute; a run across a minute's end is repeated.
  for (int attempt = 0; attempt < 3; ++attempt) {
    // Clears what an earlier attempt left under another minute's name, since the count below
    // expects exactly one file.
    for (const auto& name : Files()) std::filesystem::remove(dir.path() / name);
    // Longer than the second log on purpose: if the file were overwritten without being cut short,
    // the tail of this text would remain after the word second.
    SetLog({"the first run's longer log"});
    ASSERT_NO_FATAL_FAILURE(Save(QString::fromStdString(dir.path().string())));
    const QString first = app.pagesAs<LogPages>()->logPath();
    app.next();
    SetLog({"second"});
    ASSERT_NO_FATAL_FAILURE(Save(QString::fromStdString(dir.path().string())));
    const QString second = app.pagesAs<LogPages>()->logPath();
    app.next();
    // Different names mean that the minute changed between the two runs, so nothing can be
    // concluded and the pair is run again, three times at most.
    if (first != second) continue;
    EXPECT_EQ(Files().size(), 1u);
    EXPECT_EQ(pymtest::read_file(second.toStdString()), "second");
    return;
  }
  FAIL() << "no two runs within one minute";
}

TEST_F(Log, DocumentsFirstThenTheFolderBrowsedTo) {
  app.open("radioLog");
  // Documents, or on a machine without one the home folder.
  EXPECT_EQ(QDir::fromNativeSeparators(app.text("text1File")),
            pym::maintenance::logFolder(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                                        QDir::homePath()));
  // The panel starts in the folder shown.
  const QString start = QString::fromStdString(dir.path().string());
  app.field("text1File")->setText(start);
  app.click("button1Browse");
  auto* panel = app.delegate->window()->findChild<QFileDialog*>("browsePanel");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->fileMode(), QFileDialog::Directory);
  // Canonical paths are compared because the temporary folder may be reached through a symbolic
  // link, which makes two spellings of one folder.
  EXPECT_EQ(panel->directory().canonicalPath(), QDir(start).canonicalPath());
  // The user's confirmation of a folder, as the panel reports it.
  ASSERT_TRUE(QDir(start).mkdir(QStringLiteral("logs")));
  // The folder is created just above because canonicalPath returns an empty string for a path that
  // does not exist, and two empty strings would compare equal.
  const QString chosen = start + QStringLiteral("/logs");
  // Emitting the panel's own signal stands for the user's confirmation, so no clicks inside the
  // dialog are needed.
  emit panel->fileSelected(chosen);
  panel->close();
  pymtest::settle();
  EXPECT_EQ(QDir(QDir::fromNativeSeparators(app.text("text1File"))).canonicalPath(), QDir(chosen).canonicalPath());
}

}  // namespace
