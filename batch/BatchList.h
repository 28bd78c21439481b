#pragma once
// What a batch works on: the list of files to convert, seen through a small
// interface so that the batch knows nothing of the window that shows it, and
// the converter, passed as a function.

#include "common/FileNames.h"
#include "engine/AudrelTypes.h"

#include <QString>

#include <functional>
#include <memory>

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

// The converter that EngineConverter makes. A batch that finds it behind a
// TConvertFileFunc (std::function::target) may give a source several cores
// at once: the engine then encodes a long source in pieces.
struct TEngineConverter {
    std::shared_ptr<const TConversionEngine> Engine;  // a copy, shared by the worker threads

    bool operator()(const QString& Source, const TOutputName& Destination, const TProgressProc& ProgressProc,
                    TConversionReport& Report) const;
    // The same on up to `Cores` cores at once.
    bool InPieces(const QString& Source, const TOutputName& Destination, int Cores, const TProgressProc& ProgressProc,
                  TConversionReport& Report) const;
    // The engine may use more than one core for a file ("Use every core for
    // long files"), in pieces of this many seconds at least.
    bool SplitsLongFiles() const;
    double MinPieceSeconds() const;
};

// A converter that works with a copy of the engine and its settings, so that
// the worker threads share nothing with the front end.
TConvertFileFunc EngineConverter(const TConversionEngine& engine);
