#pragma once
// Percentages of a batch: the file in hand and the whole batch, from the
// converter's Position and Size and the byte sizes of the sources. Rounding
// is to the nearest integer with halves to even.

#include <cstdint>

// Per-file percentage: Position / Size × 100, rounded; for Size 0 (unknown) 0.
// Not clamped: a Position beyond Size gives more than 100.
std::int32_t FilePercent(std::int64_t Position, std::int64_t Size);

// Whole-batch percentage: the bytes of the sources already handled plus the
// done part of the file in hand, against the total. With Size 0 only the
// handled files count. A total of 0 gives 0.
std::int32_t OverallPercent(std::int64_t ProcessedFilesSize, std::int64_t CurFileSize,
                            std::int64_t TotalFileSize, std::int64_t Position, std::int64_t Size);

// The part of a source of `FileSize` bytes that a conversion at Position of
// Size has done, in bytes of the source (0 while Size is not known; never
// more than the file).
std::int64_t DoneShare(std::int64_t FileSize, std::int64_t Position, std::int64_t Size);

// Whole-batch percentage of several conversions at once: the bytes done (the
// finished sources and the shares of the running ones) against the total.
std::int32_t BatchPercent(std::int64_t DoneBytes, std::int64_t TotalBytes);

// How long the rest of the batch will take at the pace so far, in seconds;
// negative while that cannot be told yet (too little time has passed or
// nothing is done).
double SecondsLeft(std::int64_t DoneBytes, std::int64_t TotalBytes, double ElapsedSeconds);
