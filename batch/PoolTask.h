#pragma once
// Work handed to a thread pool, with its result as a future: a
// QFutureWatcher on the thread that asked learns when it is there, and the
// asker can wait for it before it goes.

#include <QFuture>
#include <QPromise>
#include <QThreadPool>

#include <memory>
#include <type_traits>
#include <utility>

// Runs `work()` on `pool`. Whatever `work` throws must be caught in it: the
// future carries only its result.
template <typename Work>
QFuture<std::invoke_result_t<Work&>> RunOnPool(QThreadPool& pool, Work work)
{
    using TResult = std::invoke_result_t<Work&>;
    // The pool copies what it runs; the promise itself cannot be copied.
    const auto promise = std::make_shared<QPromise<TResult>>();
    QFuture<TResult> future = promise->future();
    promise->start();
    pool.start([promise, work = std::move(work)]() mutable {
        promise->addResult(work());
        promise->finish();
    });
    return future;
}
