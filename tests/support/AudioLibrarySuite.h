#pragma once
// Base of test suites that need the audio library started and a folder for the
// media they make. Each suite (the template argument) gets a folder of its own.

#include "audio/AudioLibrary.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

template <typename Suite>
class TAudioLibrarySuite : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        BASS_Init(0, 44100, 0, nullptr, nullptr);
        Media = std::make_unique<QTemporaryDir>();
    }

    static void TearDownTestSuite()
    {
        Media.reset();
        BASS_Free();
    }

    static inline std::unique_ptr<QTemporaryDir> Media;
};
