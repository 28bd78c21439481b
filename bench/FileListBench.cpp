// How long the window's list takes for many files: BENCH_FILES (default
// 50000) empty files in 100 folders are made in a scratch folder, then the
// window (shown, on whatever platform QT_QPA_PLATFORM names) adds the tree
// with "Add Folder..." as a user would, and takes off every other file, and
// then all the rest, with Delete. Prints figures, never pass/fail.

#include "batch/FileListModel.h"
#include "ui/MainForm.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QItemSelection>
#include <QTemporaryDir>
#include <QKeyEvent>
#include <QWindow>
#include <QTreeView>

#include <cstdio>

namespace {

void MakeTree(const QString& top, int count)
{
    for (int i = 0; i < count; ++i) {
        const QString folder = QStringLiteral("%1/Artist %2/Album").arg(top).arg(i % 100);
        if (i < 100)
            QDir().mkpath(folder);
        QFile file(QStringLiteral("%1/%2 Track.flac").arg(folder).arg(i, 6, 10, QLatin1Char('0')));
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot make %s", qPrintable(file.fileName()));
    }
}

double Seconds(const QElapsedTimer& clock)
{
    return double(clock.nsecsElapsed()) / 1e9;
}

// Selects the rows of the list and presses Delete; the seconds it took.
double DeleteRows(TMainForm& form, const QItemSelection& rows)
{
    QTreeView& list = form.FileList();
    list.selectionModel()->select(rows, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    QElapsedTimer clock;
    clock.start();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(&list, &press);
    QApplication::processEvents();
    return Seconds(clock);
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const int count = qEnvironmentVariableIntValue("BENCH_FILES") > 0 ? qEnvironmentVariableIntValue("BENCH_FILES")
                                                                      : 50000;
    QTemporaryDir scratch;
    QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
    MakeTree(scratch.path() + QStringLiteral("/Music"), count);

    TMainForm form;
    form.show();
    while (!form.windowHandle() || !form.windowHandle()->isExposed())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);

    QElapsedTimer clock;
    clock.start();
    form.AddFolder(scratch.path() + QStringLiteral("/Music"), true);
    while (form.AddingFiles())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QApplication::processEvents();
    const double added = Seconds(clock);
    std::printf("list %d files (Add Folder with sub-folders, read and shown): %.3f s\n", form.Files().Count(), added);

    QItemSelection everyOther;
    for (int row = 0; row < form.Files().Count(); row += 2)
        everyOther.select(form.Files().index(row, flcName), form.Files().index(row, flcName));
    const int before = form.Files().Count();
    const double scattered = DeleteRows(form, everyOther);
    std::printf("delete every other file (%d rows): %.3f s\n", before - form.Files().Count(), scattered);

    const int rest = form.Files().Count();
    const double all = DeleteRows(form, QItemSelection(form.Files().index(0, flcName),
                                                       form.Files().index(rest - 1, flcName)));
    std::printf("delete the other %d files at once: %.3f s\n", rest, all);
    return 0;
}
