#pragma once
// Runs the corvantis-cli program of this build and collects what it said.

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <vector>

struct CliRun {
    int exitCode = -1;  // -1 when a signal ended it
    QString out;
    QString err;
    QByteArray rawOut;  // standard output as it came (RunCliBytes only)
    QByteArray rawErr;
};

CliRun RunCli(const QStringList& arguments,
              const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

// The same with each argument passed as the bytes it is: names that are not
// UTF-8, which QProcess would change.
CliRun RunCliBytes(const std::vector<QByteArray>& arguments,
                   const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());
