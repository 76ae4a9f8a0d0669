#pragma once

#include "Engine/Services/IRemoteConfig.h"

namespace Kelmo {

/// Reads a flat JSON object from the file or http(s) address of the setting "remote_config.source", and keeps the last
/// good one for the next launch. Without a source, a fetch succeeds at once and the defaults hold.
class LocalRemoteConfig : public Referable, public IRemoteConfig {
public:
    LocalRemoteConfig();

    Task<> SetDefaults(Defaults values) override;
    Task<bool> FetchAndActivate() override;
    FetchInfo LastFetch() const override { return lastFetch; }
    Value GetValue(const std::string& key) const override;

private:
    using Texts = std::map<std::string, std::string>;

    /// Throws unless the text is an object of texts, numbers and flags.
    static Texts Parse(const std::string& json);
    void Activate(const std::string& json);

    std::string source;
    Texts defaults;
    Texts active;
    FetchInfo lastFetch;
};

} // namespace Kelmo
