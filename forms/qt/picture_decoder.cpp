/*
 * Runs queued work on one worker thread, in order, and posts each non-empty follow-up to the
 * receiver's event loop; prepare starts the thread on first use.
 */
#include "picture_decoder.h"

namespace forms::qt {

PictureDecoder::PictureDecoder(QObject& receiver)
    : receiver_(receiver)
{
}

PictureDecoder::~PictureDecoder()
{
    {
        std::lock_guard lock(mutex_);
        jobs_.clear();
    }
    if (thread_.joinable()) {
        thread_.request_stop();
        thread_.join();
    }
}

// The thread starts with the first work.
void PictureDecoder::prepare(Work work)
{
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(work));
    }
    if (!thread_.joinable())
        thread_ = std::jthread([this](std::stop_token stop) { run(stop); });
    queued_.notify_one();
}

void PictureDecoder::run(std::stop_token stop)
{
    for (;;) {
        Work work;
        {
            std::unique_lock lock(mutex_);
            // Waits for work or a stop request; once stop is requested with the queue empty, the
            // wait yields false and the thread ends.
            if (!queued_.wait(lock, stop, [this] { return !jobs_.empty(); }))
                return;
            work = std::move(jobs_.front());
            jobs_.pop_front();
        }
        if (std::function<void()> then = work())
            QMetaObject::invokeMethod(&receiver_, std::move(then), Qt::QueuedConnection);
    }
}

} // namespace forms::qt
