/*
 * Starts the real env program as a child and reads back the environment it prints. The entries
 * handed to Start() are compared with that list, next to a variable set in this process.
 */
#include "support/QtPrinters.h"
#include "common/ChildProcess.h"

#include <QStandardPaths>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// Everything the child writes to its standard output.
QByteArray ReadAll(int fd)
{
    // A count of 0 means that the write end is closed; an error ends the loop too, and what was
    // read so far is returned.
    QByteArray text;
    char buffer[4096];
    for (;;) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count <= 0)
            return text;
        text.append(buffer, count);
    }
}

}  // namespace

TEST(ChildProcessTest, ExtraEnvironmentEntriesAddToOursAndMalformedOnesAreIgnored)
{
    qputenv("CORVANTIS_TEST_KEPT", "kept");
    TChildStdio stdio;
    stdio.Out = TStdio::Pipe;
    const QString env = QStandardPaths::findExecutable(QStringLiteral("env"));
    ASSERT_FALSE(env.isEmpty());
    const auto child = TChildProcess::Start(env, {}, stdio,
                                            {QStringLiteral("NOEQUALS"), QStringLiteral("=empty-name"),
                                             QStringLiteral("CORVANTIS_TEST_ADDED=a=b")});
    ASSERT_NE(child, nullptr);
    // Reading comes before Wait(), because a child that fills the pipe would otherwise block while
    // its parent waits for it.
    const QList<QByteArray> lines = ReadAll(child->StdoutFd()).split('\n');
    EXPECT_EQ(child->Wait(), 0);
    EXPECT_TRUE(lines.contains("CORVANTIS_TEST_KEPT=kept")) << "our own environment stays";
    EXPECT_TRUE(lines.contains("CORVANTIS_TEST_ADDED=a=b"));
    EXPECT_FALSE(lines.contains("NOEQUALS"));
    EXPECT_FALSE(lines.contains("=empty-name"));
    qunsetenv("CORVANTIS_TEST_KEPT");
}
