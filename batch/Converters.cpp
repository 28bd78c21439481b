/*
 * Turns a plain convert function, or the conversion engine, into the converter that a batch works
 * with. A function's converter prepares one job per source; running the job's single unit converts
 * the whole file and stores the outcome, which Result then hands out.
 */
#include "batch/BatchList.h"

#include "engine/ConversionEngine.h"

#include <mutex>

namespace {

// One unit a file: the function converts it whole.
class TFunctionJob : public TConversionJob {
public:
    TFunctionJob(std::shared_ptr<const TConvertFileFunc> convertFile, QString source, TOutputName destination)
        : FConvertFile(convertFile), FSource(std::move(source)), FDestination(std::move(destination))
    {
    }

    int Units() const override { return 1; }

    void RunUnit(int /*unit*/, const TProgressProc& progress) override
    {
        TConversionReport report;
        const bool converted = *FConvertFile && (*FConvertFile)(FSource, FDestination, progress, report);
        // Locked only once the conversion is over, so a Result call made meanwhile returns at
        // once, with false and a default report, instead of waiting for the whole file. An empty
        // function ends here the same way, as not converted.
        const std::lock_guard<std::mutex> lock(FLock);
        FConverted = converted;
        FReport = std::move(report);
    }

    bool Result(TConversionReport& report) const override
    {
        const std::lock_guard<std::mutex> lock(FLock);
        report = FReport;
        return FConverted;
    }

private:
    // Shared with the converter, so a job can still run after the converter is gone.
    const std::shared_ptr<const TConvertFileFunc> FConvertFile;
    const QString FSource;
    const TOutputName FDestination;
    mutable std::mutex FLock;
    bool FConverted = false;
    TConversionReport FReport;
};

class TFunctionConverter : public TConverter {
public:
    explicit TFunctionConverter(TConvertFileFunc convertFile)
        : FConvertFile(std::make_shared<const TConvertFileFunc>(std::move(convertFile)))
    {
    }

    TConverterTraits Traits() const override { return {}; }

    // The number of units asked for is ignored, since the function takes only whole files: asked
    // for 8, the job still has 1.
    std::unique_ptr<TConversionJob> Prepare(const TConversionSource& source, const TOutputName& destination,
                                            int /*units*/) const override
    {
        return std::make_unique<TFunctionJob>(FConvertFile, source.File, destination);
    }

private:
    const std::shared_ptr<const TConvertFileFunc> FConvertFile;
};

}  // namespace

std::shared_ptr<const TConverter> TBatchConverter::FunctionConverter(TConvertFileFunc convertFile)
{
    return std::make_shared<const TFunctionConverter>(std::move(convertFile));
}

TBatchConverter EngineConverter(const TConversionEngine& engine)
{
    // The converter holds its own copy, not a reference to the caller's `engine`.
    return TBatchConverter(std::make_shared<const TConversionEngine>(engine));
}
