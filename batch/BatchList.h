#pragma once
// What a batch works on: the list of files to convert, seen through a small
// interface so that the batch knows nothing of the window that shows it, and
// the converter, passed as a function.

#include "common/FileNames.h"
#include "engine/ConversionTypes.h"
#include "engine/ConversionJob.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

// The files of one batch, in list order. Indexes run from 0 to Count() - 1 and
// shift down when an item is removed. Called on the user-interface thread only.
class TBatchList {
public:
    virtual ~TBatchList() = default;

    virtual int Count() const = 0;

    // The full file name of the item: its folder followed by its name.
    virtual QString FileName(int index) const = 0;

    // The bare file name, as the list shows it.
    virtual QString Caption(int index) const = 0;

    // The folder the file lies in below the folder it was added with
    // ("Artist/Album"); empty for a file added on its own or from the top of
    // a folder. With one output folder its MP3 file goes as far below it.
    virtual QString SubFolder(int /*index*/) const { return {}; }

    // For a track of a CUE sheet: which one; FileName is then its image.
    virtual std::optional<TSheetTrack> Track(int /*index*/) const { return std::nullopt; }

    // Takes a converted file off the list and brings whatever depends on the
    // list (hints, the convert button) up to date.
    virtual void Remove(int index) = 0;

    // Marks the item as a file whose conversion failed, with why (one
    // sentence for the user); it stays in the list.
    virtual void MarkFailed(int index, const QString& reason) = 0;
};

// Converts Source into Destination (a planned name: when it is taken by the
// time the file is written, the next free number of its plain name); true
// when the whole file was converted. Report receives why it failed (or the
// file written). Called on a worker
// thread: it must not touch widgets, and it learns of a cancel through the
// Cancel argument of ProgressProc.
using TConvertFileFunc = std::function<bool(const QString& Source, const TOutputName& Destination,
                                            const TProgressProc& ProgressProc, TConversionReport& Report)>;

class TConversionEngine;

// A converter as a batch takes it: the engine (which declares what it can
// do: split a long source into units of work), or a plain function that
// converts a whole file (stand-ins of tests, or what else a front end
// likes), taken as a converter of one unit a file that cannot split.
class TBatchConverter {
public:
    TBatchConverter() = default;
    TBatchConverter(std::shared_ptr<const TConverter> converter) : FConverter(std::move(converter)) {}
    template <typename Function,
              typename = std::enable_if_t<std::is_constructible_v<TConvertFileFunc, Function> &&
                                          !std::is_convertible_v<Function, std::shared_ptr<const TConverter>>>>
    TBatchConverter(Function&& convertFile) : FConverter(FunctionConverter(TConvertFileFunc(std::forward<Function>(convertFile))))
    {
    }

    const TConverter* operator->() const { return FConverter.get(); }
    const TConverter& operator*() const { return *FConverter; }
    explicit operator bool() const { return FConverter != nullptr; }

    // A converter of one unit a file that runs `convertFile` (which may be empty: every file then fails).
    static std::shared_ptr<const TConverter> FunctionConverter(TConvertFileFunc convertFile);

private:
    std::shared_ptr<const TConverter> FConverter;
};

// The engine as the batch's converter: a copy of it and its settings, so
// that the worker threads share nothing with the front end.
TBatchConverter EngineConverter(const TConversionEngine& engine);
