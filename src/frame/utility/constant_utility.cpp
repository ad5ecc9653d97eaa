/*
 * Answers the constants that are not fixed at compile time, reading the application settings or
 * the key-value table anew on each call.
 */
#include "frame/utility/constant_utility.h"

#include "data/lookups/key_value_info_utility.h"
#include "engine/application.h"

namespace SWUtility::ConstantUtility {

std::string PoliciesURL() {
    return engine::application::Settings().policiesUrl;
}

int GoldMax() {
    return KeyValueInfoUtility::GetValue<int>("GOLD_MAX");
}

int MedalMax() {
    return KeyValueInfoUtility::GetValue<int>("MEDAL_MAX");
}

}  // namespace SWUtility::ConstantUtility
