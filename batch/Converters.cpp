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

    std::unique_ptr<TConversionJob> Prepare(const QString& source, const TOutputName& destination,
                                            int /*units*/) const override
    {
        return std::make_unique<TFunctionJob>(FConvertFile, source, destination);
    }

private:
    const std::shared_ptr<const TConvertFileFunc> FConvertFile;
};

// The engine until it runs pieces as units of their own: its first unit
// converts the source on as many cores as the job has units, the others
// end at once.
class TEngineUnitsConverter : public TConverter {
public:
    explicit TEngineUnitsConverter(const TConversionEngine& engine)
        : FEngine(std::make_shared<const TConversionEngine>(engine))
    {
    }

    TConverterTraits Traits() const override { return {FEngine->SplitLongFiles(), FEngine->MinPieceSeconds()}; }

    std::unique_ptr<TConversionJob> Prepare(const QString& source, const TOutputName& destination,
                                            int units) const override
    {
        auto convert = std::make_shared<const TConvertFileFunc>(
            [engine = FEngine, units](const QString& Source, const TOutputName& Destination,
                                      const TProgressProc& ProgressProc, TConversionReport& Report) {
                return engine->ConvertFile(Source, Destination, ProgressProc, &Report, units);
            });
        return std::make_unique<TEngineUnitsJob>(std::move(convert), source, destination, units);
    }

private:
    class TEngineUnitsJob : public TFunctionJob {
    public:
        TEngineUnitsJob(std::shared_ptr<const TConvertFileFunc> convert, QString source, TOutputName destination,
                        int units)
            : TFunctionJob(std::move(convert), std::move(source), std::move(destination)), FUnits(units)
        {
        }
        int Units() const override { return FUnits; }
        void RunUnit(int unit, const TProgressProc& progress) override
        {
            if (unit == 0)
                TFunctionJob::RunUnit(unit, progress);
        }

    private:
        const int FUnits;
    };

    const std::shared_ptr<const TConversionEngine> FEngine;
};

}  // namespace

std::shared_ptr<const TConverter> TBatchConverter::FunctionConverter(TConvertFileFunc convertFile)
{
    return std::make_shared<const TFunctionConverter>(std::move(convertFile));
}

TBatchConverter EngineConverter(const TConversionEngine& engine)
{
    return TBatchConverter(std::make_shared<const TEngineUnitsConverter>(engine));
}
