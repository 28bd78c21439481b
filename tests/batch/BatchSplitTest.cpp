// The batch gives a file the cores that no waiting file needs, and the engine
// then encodes a long file in pieces on them: counted by the lame processes
// a stand-in for lame sees started. And the rule that shares the cores out.

#include "support/QtPrinters.h"
#include "batch/BatchRun.h"
#include "batch/CoreShare.h"
#include "engine/ConversionEngine.h"
#include "support/AudioLibrarySuite.h"
#include "support/StandInConverter.h"
#include "support/TestMedia.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

// Checks at two levels how the batch shares its cores out among files. First a table of inputs
// goes straight to UnitsForStart, which decides into how many units a file is cut. Then real
// conversions run through TBatchRun and TConversionEngine, and each start of lame leaves a line in
// a text file. The number of lines must match the pieces expected for the case, and each output
// must still hold a single audio stream.
TEST(CoreShareTest, AFileIsCutWhenCoresAreSpareOrWhenItIsLongerThanACoresShare)
{
    // Worked rows: in the third, 1740 s of work over 4 cores is 435 s a core, and 1200 s is about
    // 2.8 such shares, hence 3 units. In the second, 4 free cores less this file and the 2 waiting
    // leave one over, hence the full 2 x 4 = 8. At 30 s a piece, 95 s hold three pieces and 50 s
    // only one.
    const struct {
        const char* name;
        int freeCores;
        int waitingAfter;
        double seconds;
        double workLeft;
        bool canSplit;
        int units;  // with pieces of 30 s at least, on 4 cores
    } cases[] = {
        {"alone: twice the cores", 4, 0, 1200, 1200, true, 8},
        {"two spare cores", 4, 2, 1200, 1320, true, 8},
        {"one core spare, long among short ones: a core's share each", 2, 1, 1200, 1740, true, 3},
        {"files wait for every core, long among short ones", 2, 9, 1200, 1740, true, 3},
        {"many files of one length: whole", 4, 100, 60, 6060, true, 1},
        {"the last of them: in two", 4, 0, 60, 60, true, 2},
        {"as many pieces as its length holds", 4, 0, 95, 95, true, 3},
        {"too short for two pieces", 4, 0, 50, 50, true, 1},
        {"length not known yet, cores spare: the most there may be", 4, 0, 0, 0, true, 8},
        {"length not known yet, files waiting for the cores", 2, 2, 0, 0, true, 1},
        {"the converter cannot split", 4, 0, 1200, 1200, false, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UnitsForStart(c.freeCores, c.waitingAfter, c.seconds, c.workLeft, 30, 4, c.canSplit), c.units)
            << c.name;
}

class BatchSplitTest : public TAudioLibrarySuite<BatchSplitTest> {};

TEST_F(BatchSplitTest, ALongFileTakesTheCoresNoOtherFileNeeds)
{
    const struct {
        const char* name;
        int files;
        int jobs;
        bool split;
        int lameStarts;
    } cases[] = {
        {"one file, two jobs", 1, 2, true, 2},
        {"one file, two jobs, every core for long files off", 1, 2, false, 1},
        {"two files, two jobs", 2, 2, true, 2},
        {"one file, one job", 1, 1, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh folder for each case, so the count of starts begins at nothing and no MP3 of an
        // earlier case can pass for this one's.
        TTestFolder folder;
        QStringList names;
        for (int i = 0; i < c.files; ++i) {
            const QString name = QStringLiteral("tone%1.wav").arg(i);
            ASSERT_TRUE(MakeMedia(folder.Root() + name, {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                                                         QStringLiteral("sine=frequency=440:duration=12"),
                                                         QStringLiteral("-ac"), QStringLiteral("2")}));
            names += name;
        }
        const QString programs = folder.Root() + QStringLiteral("programs");
        ASSERT_TRUE(QDir().mkpath(programs));
        const QByteArray lame = ProgramOnPath(QStringLiteral("lame"));
        // The line is written before exec, since exec replaces the shell with the real lame and
        // nothing after it would run. $0 is the path the script was started by, so the lines land
        // in lame.starts beside it.
        ASSERT_TRUE(WriteFile(programs + QStringLiteral("/lame"),
                              "#!/bin/sh\necho started >> \"$0.starts\"\nexec " + lame + " \"$@\"\n", true));
        TConversionEngine engine(programs);
        engine.SetEncodingSettings({memCBR, 128, 0, false});
        // The 12 s tone holds two pieces of 5 s, so length, not the number of jobs, limits a split
        // file to two starts of lame.
        engine.SetMinPieceSeconds(5);
        engine.SetSplitLongFiles(c.split);

        TTestBatchList list(folder.InRoot(names));
        TBatchRun run(list, EngineConverter(engine), true, QString(), c.jobs);
        bool ended = false;
        QObject::connect(&run, &TBatchRun::Finished, &run, [&ended] { ended = true; });
        run.Start();
        ASSERT_TRUE(WaitUntil([&] { return ended; }, 120));
        EXPECT_EQ(run.ConvertedCount(), c.files) << list.State().toStdString();
        EXPECT_EQ(ReadFile(programs + QStringLiteral("/lame.starts")).count("started"), c.lameStarts);
        for (const QString& name : names)
            EXPECT_EQ(ProbeMedia(folder.Root() + QFileInfo(name).completeBaseName() + QStringLiteral(".mp3")).AudioStreams, 1);
    }
}
