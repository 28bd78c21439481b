#pragma once
// Runs the corvantis-cli program of this build and collects what it said.

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

struct CliRun {
    int exitCode = -1;  // -1 when a signal ended it
    QString out;
    QString err;
};

CliRun RunCli(const QStringList& arguments,
              const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());
