// A stack of reusable objects, handed out in wrappers that know the way back.
#pragma once

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "frame/vocabulary.h"

namespace SW {

template <class T>
class ObjectPool;

// A small copyable handle. Give each taken one back exactly once.
template <class T>
class ObjectPoolWrapper {
public:
    ObjectPoolWrapper() = default;
    explicit ObjectPoolWrapper(ObjectPool<T>& pool, T value = {}) : Value(std::move(value)), _parent(pool) {}

    // Whether it comes from a pool that still exists.
    explicit operator bool() const { return static_cast<bool>(_parent); }
    void Release() const {
        if (_parent) _parent->Release(*this);
    }
    bool operator==(const ObjectPoolWrapper&) const = default;

    T Value{};

private:
    Ref<ObjectPool<T>> _parent;
};

struct ObjectPoolException : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Set the counts and hooks first and call SetOnCreate last, as that makes the initial objects.
template <class T>
class ObjectPool : public base::Tracked {
public:
    using Wrapper = ObjectPoolWrapper<T>;
    using CreateFunc = std::function<T()>;
    using ActionFunc = Callback<T>;
    using ActionFuncWrapper = Callback<Wrapper>;
    static constexpr int kDefaultCount = 10;

    ObjectPool() = default;
    explicit ObjectPool(CreateFunc create, int initCount = kDefaultCount) : InitializeCreateCount(initCount) {
        SetOnCreate(std::move(create));
    }
    // A pool that cannot grow; the last value is taken first.
    explicit ObjectPool(const std::vector<T>& values)
        : InitializeCreateCount(static_cast<int>(values.size())), _isReady(true) {
        for (const T& value : values) _idle.emplace_back(*this, value);
    }

    const CreateFunc& OnCreate() const { return _onCreate; }
    void SetOnCreate(CreateFunc create) {
        _onCreate = std::move(create);
        if (!std::exchange(_isReady, true)) CreateObjects(InitializeCreateCount);
    }

    // The object that a Take on an empty pool hands out is not counted.
    int TotalCreated() const { return _createCount; }
    // The idle objects; the last is the top of the stack.
    const std::vector<Wrapper>& Objects() const { return _idle; }

    void CreateObjects(int count) {
        if (!_onCreate) throw ObjectPoolException("Not Support Create More Objects");
        _createCount += count;
        for (int i = 0; i < count; ++i) _idle.push_back(MakeOne());
    }

    Wrapper Take() {
        if (!_isReady) throw ObjectPoolException("Not Initialize Pool. Please assign OnCreate Function");
        const Wrapper taken = _idle.empty() ? Expand() : Pop();
        OnTake(taken.Value);
        OnTakeWrapper(taken);
        return taken;
    }

    // By value, since OnRelease may clear the caller's wrapper.
    void Release(Wrapper wrapper) {
        OnRelease(wrapper.Value);
        _idle.push_back(std::move(wrapper));
    }

    // Trims the idle objects to as many as are in use, but not below the initial count.
    void Reset() {
        const int idle = static_cast<int>(_idle.size());
        const int keep = std::max({_createCount - idle, InitializeCreateCount, 0});
        for (int i = keep; i < idle; ++i) OnObjectDestroy(Pop().Value);
    }

    // Objects in use are left alone, and the stack is not emptied.
    void Dispose() {
        for (auto i = _idle.size(); i > 0; --i) OnObjectDestroy(_idle.at(i - 1).Value);
        OnPoolDestroy();
    }

    ActionFunc OnTake;
    ActionFuncWrapper OnTakeWrapper;
    ActionFunc OnRelease;
    ActionFunc OnObjectDestroy;
    Action OnPoolDestroy;
    int InitializeCreateCount = kDefaultCount;
    int ExpandCreateCount = kDefaultCount;

private:
    Wrapper MakeOne() { return Wrapper(*this, _onCreate()); }

    Wrapper Expand() {
        CreateObjects(ExpandCreateCount - 1);
        return MakeOne();
    }

    Wrapper Pop() {
        Wrapper top = std::move(_idle.back());
        _idle.pop_back();
        return top;
    }

    CreateFunc _onCreate;
    std::vector<Wrapper> _idle;
    int _createCount = 0;
    bool _isReady = false;
};

}  // namespace SW
