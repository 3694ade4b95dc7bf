#pragma once
// SIGTERM handling: the handler only raises a flag; the page loops look at it between
// bands, because the pipeline's threads may be running when the signal arrives.
#include <csignal>

void CancelJob(int);
bool JobCancelled();
// Installs CancelJob for SIGTERM; Ignore... makes later SIGTERMs harmless.
void InstallCancelJob();
void IgnoreCancel();
