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
