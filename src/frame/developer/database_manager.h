// Runs jobs on one worker thread and hands their results back to the main thread, one a frame.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <queue>
#include <string>
#include <thread>

#include "frame/behaviour/dont_destroy_on_load_object.h"

namespace SW {

class DatabaseManager : public DontDestroyOnLoadObject<DatabaseManager> {
public:
    // False, with the message, when the job threw.
    using CompleteCallback = Callback<bool, const std::string&>;

    // The worker starts with the first call, and is joined when this component goes.
    void Init();
    // Stops the deliveries only: finished jobs wait for the next Init.
    void Clear();
    bool IsInit() const { return _mainEventCoroutine.IsRunning(); }

    // From any thread.
    void PushDatabaseEvent(std::function<void()> onUpdateCallback, CompleteCallback onCompleteCallback);

    static void InitializeDatabaseTable();
    static void LoadDatabaseTable() {}

private:
    struct EventData {
        std::function<void()> OnUpdate;
        CompleteCallback OnComplete;
        bool Result = true;
        std::string Message;
    };

    class EventQueue {
    public:
        void Push(EventData event);
        std::optional<EventData> TryTake();
        // Nothing once a stop is requested.
        std::optional<EventData> Take(const std::stop_token& stop);

    private:
        std::mutex _mutex;
        std::condition_variable_any _pushed;
        std::queue<EventData> _events;
    };

    Routine MainEventProcess();
    void DatabaseEventProcess(const std::stop_token& stop);

    EventQueue _dbEventQueue;
    EventQueue _mainEventQueue;
    RoutineHandle _mainEventCoroutine;
    // Last, so that it is joined before the queues go.
    std::jthread _databaseThread;
};

}  // namespace SW

namespace SWUtility::DatabaseUtility {

// There is no database to send to.
inline void SendPlayData(const SW::DatabaseManager::CompleteCallback& /*onCompleteCallback*/, bool /*isLoading*/) {}

}  // namespace SWUtility::DatabaseUtility
