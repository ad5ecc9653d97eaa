// One HTTP download, for a routine to wait on. Letting go of it cancels the transfer.
#pragma once

#include <memory>
#include <string>

#include "engine/application.h"
#include "frame/vocabulary.h"

namespace SW {

class Download {
public:
    explicit Download(std::string url) : _transfer(engine::application::SendHttp({.url = std::move(url)})) {}
    Download(const Download&) = delete;
    Download& operator=(const Download&) = delete;
    ~Download() { _transfer->Cancel(); }

    const platform::HttpTransfer* operator->() const { return _transfer.get(); }
    [[nodiscard]] engine::Wait Done() const {
        return Until([this] { return _transfer->IsDone(); });
    }

private:
    std::shared_ptr<platform::HttpTransfer> _transfer;
};

}  // namespace SW
