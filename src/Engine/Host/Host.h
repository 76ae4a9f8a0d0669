#pragma once

#include "Engine/Core/Registry.h"

#include <memory>

namespace Kelmo {

class IAudioOutput;
class IClock;
class IDisplay;
class IFileSystem;
class IFont;
class IImageCodec;
class IHttpClient;
class IInputSource;
class ISocketClient;
class ISystem;

/// Everything outside the application. Nothing above this layer touches the operating system in any other way.
struct Host {
    /// The host of the running application.
    static Host& Current() { return Global<Host>(); }

    std::shared_ptr<IAudioOutput> audio;
    std::shared_ptr<IClock> clock;
    std::shared_ptr<IDisplay> display;
    std::shared_ptr<IFileSystem> files;
    std::shared_ptr<IFont> font;
    std::shared_ptr<IImageCodec> images;
    std::shared_ptr<IHttpClient> http;
    std::shared_ptr<IInputSource> input;
    std::shared_ptr<ISocketClient> sockets;
    std::shared_ptr<ISystem> system;
};

} // namespace Kelmo
