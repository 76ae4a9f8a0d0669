#pragma once

namespace Kelmo {

/// Something that a pool hands out and takes back.
class IPullingObject {
public:
    virtual ~IPullingObject() = default;

    /// It is going back into the pool: hide and reset.
    virtual void ReadyPulling() = 0;
    /// It is being handed out: show and prepare.
    virtual void ReadyUsing() = 0;
};

} // namespace Kelmo
