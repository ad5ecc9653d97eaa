// Blocks all touches and the back key until some work is done. Without the block's object, nothing happens.
#pragma once

#include <functional>
#include <vector>

#include "frame/vocabulary.h"

// The lock is released in the first frame in which all of them hold.
using LoadingConditions = std::vector<std::function<bool()>>;

namespace SWUtility::LoadingBlockUtility {

inline constexpr float loadingTimeout = 60;

// A lock also ends with `callObj`, so its conditions may capture that object's components.
void Loading(Ref<Object> callObj, LoadingConditions conditions);
void Loading(Ref<Object> callObj, float timeout, LoadingConditions conditions);
// Blocks while the routine runs.
void Loading(Ref<Object> callObj, Routine conditions);
// Releases every lock.
void CloseLoading();
bool IsLoading();

}  // namespace SWUtility::LoadingBlockUtility
