// corvantis-cli on a terminal: the progress block follows a window that is
// narrowed while a batch runs, and is drawn only where the terminal can take
// cursor movements. The terminal is a pty; what the program writes goes
// through a small screen model that wraps and re-wraps lines as tmux does.

#include "support/QtPrinters.h"
#include "support/CliProcess.h"
#include "support/MediaSuite.h"
#include "support/TestMedia.h"

#include <QFile>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

namespace {

const TMediaSet KMedia(QStringLiteral("CliTerminalTest"), [] {
    return std::vector<TMediaRecipe>{
        {QStringLiteral("tone.wav"), {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                                      QStringLiteral("sine=frequency=440:duration=30")}}};
});

// The rows of a terminal screen, as far as corvantis-cli moves on it: text,
// carriage return, line feed, cursor up (ESC [ n A) and erase below (ESC [ J).
// Lines longer than the width wrap; a resize wraps them anew.
class TScreen {
public:
    explicit TScreen(int width) : FWidth(width) { FRows.push_back({}); }

    void Write(const QByteArray& bytes)
    {
        for (const char c : bytes)
            Take(c);
    }

    void Resize(int width)
    {
        // Rows joined back into their lines, the cursor as a place in its line.
        std::vector<QString> lines;
        int cursorLine = 0;
        int cursorOffset = 0;
        QString line;
        int offset = 0;
        for (std::size_t r = 0; r < FRows.size(); ++r) {
            if (int(r) == FRow) {
                cursorLine = int(lines.size());
                cursorOffset = offset + FColumn;
            }
            line += FRows[r].Text;
            offset += FWidth;
            if (!FRows[r].Wrapped) {
                lines.push_back(line);
                line.clear();
                offset = 0;
            }
        }
        if (!line.isEmpty())
            lines.push_back(line);
        FWidth = width;
        FRows.clear();
        for (int l = 0; l < int(lines.size()); ++l) {
            const QString& text = lines[l];
            const int first = int(FRows.size());
            for (int at = 0; at == 0 || at < text.size(); at += width)
                FRows.push_back({text.mid(at, width), at + width < text.size()});
            if (l == cursorLine) {
                FRow = first + (cursorOffset > 0 && cursorOffset % width == 0 ? cursorOffset / width - 1
                                                                                : cursorOffset / width);
                FColumn = cursorOffset - (FRow - first) * width;
            }
        }
        if (FRows.empty())
            FRows.push_back({});
        FRow = std::min(FRow, int(FRows.size()) - 1);
    }

    // Rows that hold `text`.
    int RowsWith(const QString& text) const
    {
        int count = 0;
        for (const TRow& row : FRows)
            count += row.Text.contains(text) ? 1 : 0;
        return count;
    }

    int MostRowsWithOverall = 0;  // the most "overall" rows seen at once
    QStringList WrappedProgress;  // progress rows that were too long for the width

private:
    struct TRow {
        QString Text;
        bool Wrapped = false;  // the line goes on in the next row
    };

    void Take(char c)
    {
        if (!FEscape.isEmpty() || c == '\033') {
            FEscape += c;
            if (FEscape.size() > 1 && std::isalpha(static_cast<unsigned char>(c))) {
                Steer(FEscape);
                FEscape.clear();
            }
            return;
        }
        const auto byte = static_cast<unsigned char>(c);
        if ((byte & 0xC0) == 0x80)
            return;  // the rest of a UTF-8 character, which takes one column (as "…" does)
        if (c == '\r') {
            FColumn = 0;
        } else if (c == '\n') {
            Down();
        } else {
            if (FColumn >= FWidth) {
                const QString& text = FRows[FRow].Text;
                if (text.startsWith(u'[') || text.startsWith(QStringLiteral("overall")))
                    WrappedProgress += text;
                FRows[FRow].Wrapped = true;
                Down();
            }
            QString& text = FRows[FRow].Text;
            text = text.leftJustified(FColumn, u' ');
            text.replace(FColumn, 1, byte < 0x80 ? QChar::fromLatin1(c) : QChar(u'?'));
            ++FColumn;
        }
        MostRowsWithOverall = std::max(MostRowsWithOverall, RowsWith(QStringLiteral("overall")));
    }

    void Down()
    {
        ++FRow;
        FColumn = 0;
        if (FRow >= int(FRows.size()))
            FRows.push_back({});
    }

    void Steer(const QByteArray& sequence)
    {
        if (sequence.endsWith('A')) {
            const int up = std::max(sequence.mid(2, sequence.size() - 3).toInt(), 1);
            FRow = std::max(FRow - up, 0);
        } else if (sequence.endsWith('J')) {
            FRows[FRow].Text.truncate(FColumn);
            FRows[FRow].Wrapped = false;
            FRows.resize(FRow + 1);
        }
    }

    int FWidth;
    std::vector<TRow> FRows;
    int FRow = 0;
    int FColumn = 0;
    QByteArray FEscape;
};

void SetWidth(int fd, int columns)
{
    winsize size{};
    size.ws_row = 40;
    size.ws_col = static_cast<unsigned short>(columns);
    ::ioctl(fd, TIOCSWINSZ, &size);
}

// What the program wrote to the pty since the last read; empty once it is gone.
QByteArray ReadSome(int master, int milliseconds)
{
    pollfd poller{master, POLLIN, 0};
    if (::poll(&poller, 1, milliseconds) <= 0)
        return {};
    char buffer[4096];
    const ssize_t got = ::read(master, buffer, sizeof buffer);
    return got > 0 ? QByteArray(buffer, int(got)) : QByteArray();
}

// corvantis-cli started with its standard output on a pty `columns` wide.
struct TPtyRun {
    int Master = -1;
    pid_t Pid = -1;
};

TPtyRun StartOnPty(const QStringList& arguments, const char* term, int columns)
{
    int master = -1;
    int slave = -1;
    if (::openpty(&master, &slave, nullptr, nullptr, nullptr) != 0)
        return {};
    ::fcntl(master, F_SETFD, FD_CLOEXEC);
    ::fcntl(slave, F_SETFD, FD_CLOEXEC);
    SetWidth(master, columns);
    std::vector<QByteArray> argv{QByteArrayLiteral(CORVANTIS_CLI_PATH)};
    for (const QString& argument : arguments)
        argv.push_back(argument.toUtf8());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("TERM"));
    if (term != nullptr)
        environment.insert(QStringLiteral("TERM"), QString::fromLatin1(term));
    std::vector<QByteArray> envp;
    for (const QString& entry : environment.toStringList())
        envp.push_back(entry.toLocal8Bit());
    std::vector<char*> argvPointers;
    for (QByteArray& text : argv)
        argvPointers.push_back(text.data());
    argvPointers.push_back(nullptr);
    std::vector<char*> envpPointers;
    for (QByteArray& text : envp)
        envpPointers.push_back(text.data());
    envpPointers.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, slave, 1);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int spawned = ::posix_spawn(&pid, argvPointers[0], &actions, nullptr, argvPointers.data(), envpPointers.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(slave);
    if (spawned != 0) {
        ::close(master);
        return {};
    }
    return {master, pid};
}

// Reads what is left until the program has ended; its exit status.
int FinishRun(TPtyRun& run, TScreen& screen, QByteArray& all)
{
    int status = 0;
    for (int idle = 0; idle < 1200;) {  // at most two minutes without a byte
        const QByteArray bytes = ReadSome(run.Master, 100);
        if (bytes.isEmpty()) {
            if (::waitpid(run.Pid, &status, WNOHANG) == run.Pid) {
                run.Pid = -1;
                break;
            }
            ++idle;
            continue;
        }
        idle = 0;
        all += bytes;
        screen.Write(bytes);
    }
    if (run.Pid > 0) {
        ::kill(run.Pid, SIGKILL);
        ::waitpid(run.Pid, &status, 0);
    }
    for (QByteArray bytes; !(bytes = ReadSome(run.Master, 0)).isEmpty();) {
        all += bytes;
        screen.Write(bytes);
    }
    ::close(run.Master);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

const QString KLongName = QStringLiteral("a recording whose name fills most of a wide line, ");

class CliTerminalTest : public TMediaSuite<KMedia> {
protected:
    // Three copies of the tone, converted one after the other into `out`;
    // their names are long enough to fill a wide line of progress.
    QStringList BatchArguments()
    {
        QStringList arguments{QStringLiteral("--fast"), QStringLiteral("-j1"), QStringLiteral("-o"),
                              Work.filePath(QStringLiteral("out"))};
        for (const char* name : {"a.wav", "b.wav", "c.wav"}) {
            const QString copy = Work.filePath(QString::fromLatin1(name).prepend(KLongName));
            EXPECT_TRUE(QFile::copy(Media->Path(QStringLiteral("tone.wav")), copy));
            arguments += copy;
        }
        return arguments;
    }

    QTemporaryDir Work;
};

// Narrowed from 120 to 30 columns while the first file is converted: the
// block that was drawn wide is taken off whole, every later progress line
// fits the new width, and the screen never shows two blocks.
TEST_F(CliTerminalTest, NarrowedTerminalGetsNoStackedOrWrappedProgressLines)
{
    TPtyRun run = StartOnPty(BatchArguments(), "xterm-256color", 120);
    ASSERT_GE(run.Master, 0);
    TScreen screen(120);
    QByteArray all;
    while (!all.contains("overall")) {
        const QByteArray bytes = ReadSome(run.Master, 120000);
        ASSERT_FALSE(bytes.isEmpty()) << "no progress shown: " << all.toStdString();
        all += bytes;
        screen.Write(bytes);
    }
    // The window is narrowed while the program stands still, as a terminal
    // shows what it has before it takes the new size.
    ::kill(run.Pid, SIGSTOP);
    for (QByteArray bytes; !(bytes = ReadSome(run.Master, 200)).isEmpty();) {
        all += bytes;
        screen.Write(bytes);
    }
    ASSERT_TRUE(screen.WrappedProgress.isEmpty());
    ASSERT_TRUE(all.contains(KLongName.toUtf8())) << "the wide block shows the whole name";
    SetWidth(run.Master, 30);
    screen.Resize(30);
    ::kill(run.Pid, SIGCONT);
    EXPECT_EQ(FinishRun(run, screen, all), 0) << all.toStdString();

    EXPECT_TRUE(screen.WrappedProgress.isEmpty()) << screen.WrappedProgress.join(u'|').toStdString();
    EXPECT_LE(screen.MostRowsWithOverall, 1) << all.toStdString();
    EXPECT_EQ(screen.RowsWith(QStringLiteral("overall")), 0) << "the block is taken off at the end";
    EXPECT_EQ(screen.RowsWith(QStringLiteral("[")), 0) << "no piece of a file's progress line is left";
    EXPECT_EQ(screen.RowsWith(QStringLiteral("All 3 files converted.")), 1);
    for (const char* name : {"a.mp3", "b.mp3", "c.mp3"})
        EXPECT_TRUE(QFile::exists(Work.filePath(QStringLiteral("out/") + KLongName + QString::fromLatin1(name)))) << name;
}

// A terminal that cannot move its cursor gets the lines of a pipe: one per
// finished file and the summary, no escape sequence and no carriage return.
TEST_F(CliTerminalTest, DumbOrUnknownTerminalGetsPlainLines)
{
    for (const char* term : {"dumb", static_cast<const char*>(nullptr)}) {
        SCOPED_TRACE(term != nullptr ? term : "TERM unset");
        QStringList arguments = BatchArguments();
        arguments[3] = Work.filePath(QString::fromLatin1(term != nullptr ? "dumb" : "unset"));
        TPtyRun run = StartOnPty(arguments, term, 80);
        ASSERT_GE(run.Master, 0);
        TScreen screen(80);
        QByteArray all;
        EXPECT_EQ(FinishRun(run, screen, all), 0) << all.toStdString();
        EXPECT_FALSE(all.contains('\033')) << all.toStdString();
        EXPECT_FALSE(all.contains("overall")) << all.toStdString();
        EXPECT_EQ(all.count("converted: "), 3) << all.toStdString();
        // The pty turns each line feed into "\r\n"; no other carriage return.
        EXPECT_EQ(all.count('\r'), all.count('\n')) << all.toStdString();
        for (const char* name : {"a.wav", "b.wav", "c.wav"})
            QFile::remove(Work.filePath(KLongName + QString::fromLatin1(name)));
    }
}
