#pragma once

#include "Runtime/Translate/TranslateManager.h"

namespace Kelmo {

/// Shows the translation of its id from the moment it wakes, unless it was given another text before.
class TranslateText : public Component {
public:
    /// An empty translation leaves the text as it is.
    void SetTextByTranslateId(std::string_view id);

    /// Shows the translation of its own id with the placeholders filled.
    template <class... Args>
    void SetTextWithFormat(const Args&... args) {
        Show(TranslateManager::Format(translateId, args...));
    }

    std::string translateId;
    /// The text on the same object, unless set.
    Ref<Text> target;

protected:
    void Awake() override;

private:
    void Show(std::string_view text);

    bool hasText = false;
};

} // namespace Kelmo
