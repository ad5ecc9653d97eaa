#include "frame/developer/database_manager.h"

#include "engine/core/errors.h"

namespace SW {

void DatabaseManager::EventQueue::Push(EventData event) {
    const std::scoped_lock lock(_mutex);
    _events.push(std::move(event));
    _pushed.notify_one();
}

std::optional<DatabaseManager::EventData> DatabaseManager::EventQueue::TryTake() {
    const std::scoped_lock lock(_mutex);
    if (_events.empty()) return std::nullopt;
    EventData event = std::move(_events.front());
    _events.pop();
    return event;
}

std::optional<DatabaseManager::EventData> DatabaseManager::EventQueue::Take(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    _pushed.wait(lock, stop, [this] { return !_events.empty(); });
    lock.unlock();
    return stop.stop_requested() ? std::nullopt : TryTake();
}

void DatabaseManager::Init() {
    if (IsInit()) return;
    InitializeDatabaseTable();
    _mainEventCoroutine = StartRoutine(MainEventProcess());
    if (!_databaseThread.joinable()) {
        _databaseThread = std::jthread([this](const std::stop_token& stop) { DatabaseEventProcess(stop); });
    }
}

void DatabaseManager::Clear() {
    _mainEventCoroutine.Stop();
}

void DatabaseManager::InitializeDatabaseTable() {
    CommonDebug::Log("Database 초기화 시작");
    CommonDebug::Log("Database 초기화 끝");
}

void DatabaseManager::PushDatabaseEvent(std::function<void()> onUpdateCallback, CompleteCallback onCompleteCallback) {
    _dbEventQueue.Push({std::move(onUpdateCallback), std::move(onCompleteCallback)});
}

void DatabaseManager::DatabaseEventProcess(const std::stop_token& stop) {
    while (auto event = _dbEventQueue.Take(stop)) {
        try {
            if (event->OnUpdate) event->OnUpdate();
        } catch (const std::exception& error) {
            event->Result = false;
            event->Message = error.what();
        }
        _mainEventQueue.Push(std::move(*event));
    }
}

Routine DatabaseManager::MainEventProcess() {
    while (true) {
        if (const auto event = _mainEventQueue.TryTake()) {
            engine::Guarded([&] { event->OnComplete(event->Result, event->Message); });
        }
        co_await NextFrame();
    }
}

}  // namespace SW
