// Prepares pictures on a thread of its own, so that the window's thread only
// shows them: a frame's decoding never stands between a tick and its paint.
#pragma once

#include <QObject>

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

namespace forms::qt {

class PictureDecoder {
public:
    // Results go to a receiver's thread, through its event loop.
    explicit PictureDecoder(QObject& receiver);
    // Drops the work not yet begun and waits for the picture in hand.
    ~PictureDecoder();

    // Runs the work on the decoder's thread, then what it returns on the
    // receiver's thread. Work is done in the order it is given.
    using Work = std::function<std::function<void()>()>;
    void prepare(Work work);

    // Runs work on the decoder's thread, in turn with the rest, for a result
    // that the window's thread waits for where it needs it.
    template <class Result>
    std::shared_future<Result> promise(std::function<Result()> work)
    {
        auto task = std::make_shared<std::packaged_task<Result()>>(std::move(work));
        std::shared_future<Result> result = task->get_future().share();
        prepare([task] {
            (*task)();
            return std::function<void()>();
        });
        return result;
    }

private:
    void run(std::stop_token stop);

    QObject& receiver_;
    std::mutex mutex_;
    std::condition_variable_any queued_;
    std::deque<Work> jobs_;
    std::jthread thread_;
};

} // namespace forms::qt
