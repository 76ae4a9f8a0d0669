#pragma once

namespace Kelmo {

/// A component that its scene's `ClassInitializer` sets up and tears down, whether its object is shown or hidden.
class IClassInitializerObject {
public:
    virtual ~IClassInitializerObject() = default;

    virtual void Initialize() = 0;
    virtual void Deinitialize() = 0;
};

} // namespace Kelmo
