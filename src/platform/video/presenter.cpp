#include "platform/video/presenter.h"

#include <SDL.h>

namespace platform {
namespace {

// Presenting talks to the display, and may take in the input that the main thread is waiting for without waking it.
void WakeTheEventWait() {
    static const Uint32 kPresented = SDL_RegisterEvents(1);
    SDL_Event presented{.type = kPresented};
    SDL_PushEvent(&presented);
}

}  // namespace

Presenter::Presenter(SDL_Window* window, SDL_Renderer* renderer)
    : _window(window), _renderer(renderer), _thread([this](const std::stop_token& stop) {
          PresentWhenAsked(stop);
          // SDL keeps data for each thread that it did not start itself, until it is told to free it.
          SDL_TLSCleanup();
      }) {}

Presenter::~Presenter() {
    Await();
}

void Presenter::Present() {
    Await();
    // A context is current on one thread at a time.
    SDL_GL_MakeCurrent(_window, nullptr);
    {
        const std::scoped_lock lock(_mutex);
        _presenting = true;
    }
    _changed.notify_all();
}

bool Presenter::IsPresenting() {
    const std::scoped_lock lock(_mutex);
    return _presenting;
}

void Presenter::Await() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return !_presenting; });
}

void Presenter::PresentWhenAsked(const std::stop_token& stop) {
    for (;;) {
        {
            std::unique_lock lock(_mutex);
            if (!_changed.wait(lock, stop, [this] { return _presenting; })) return;
        }
        SDL_RenderPresent(_renderer);
        SDL_GL_MakeCurrent(_window, nullptr);
        {
            const std::scoped_lock lock(_mutex);
            _presenting = false;
        }
        _changed.notify_all();
        WakeTheEventWait();
    }
}

}  // namespace platform
