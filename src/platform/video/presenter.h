// Shows a renderer's pictures from a thread of its own. A software driver only fills a picture when it is presented,
// which takes milliseconds, and meanwhile the main thread goes on taking presses and starting their sounds.
#pragma once

#include <condition_variable>
#include <mutex>
#include <stop_token>
#include <thread>

struct SDL_Renderer;
struct SDL_Window;

namespace platform {

class Presenter {
public:
    Presenter(SDL_Window* window, SDL_Renderer* renderer);
    Presenter(const Presenter&) = delete;
    Presenter& operator=(const Presenter&) = delete;
    ~Presenter();

    // Hands the renderer and its OpenGL context to the presenting thread, which gives them back when it is done.
    void Present();
    bool IsPresenting();
    // Until the last picture is shown. After this the renderer may be used on this thread again.
    void Await();

private:
    void PresentWhenAsked(const std::stop_token& stop);

    SDL_Window* const _window;
    SDL_Renderer* const _renderer;
    std::mutex _mutex;
    std::condition_variable_any _changed;
    bool _presenting = false;
    std::jthread _thread;
};

}  // namespace platform
