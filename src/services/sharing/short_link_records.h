// The bodies of the short-link service's REST interface. Member names are the wire format.
#pragma once

#include <string>
#include <vector>

#include "base/record.h"

struct ShortLinkRequest {
    struct Suffix {
        std::string option = "UNGUESSABLE";
        RECORD(option)
    };

    std::string longDynamicLink;
    Suffix suffix;
    RECORD(longDynamicLink, suffix)
};

struct DynmaicLinkWarning {
    std::string warningCode;
    std::string warningMessage;
    RECORD(warningCode, warningMessage)
};

struct ShortDynamicLink {
    std::string shortLink;
    std::vector<DynmaicLinkWarning> warning;
    std::string previewLink;
    RECORD(shortLink, warning, previewLink)
};
