// Runs the GoogleTest suites inside a QCoreApplication: the core and the
// command-line converter need no widgets, so the tests load none.

#include <QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
