// Runs the GoogleTest suites inside a QCoreApplication: the core and the
// command-line converter need no widgets, so the tests load none.
// "--make-media FOLDER" makes the suites' media instead (see TestMedia.h).

#include "support/TestMedia.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (const std::optional<int> status = MakeMediaIfAsked(argc, argv))
        return *status;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
