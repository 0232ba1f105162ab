#pragma once

#include "game.h"

// The quick-select popup.
class weaponsPopup : public Component {
public:
    static inline Ref<weaponsPopup> popup;

    void openPopup();
    void closePopup();
};
