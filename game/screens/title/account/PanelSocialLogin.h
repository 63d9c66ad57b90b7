#pragma once

#include "game/screens/common/PanelBase.h"

/// "social_login": holds the screen while the games service signs in. Whoever pushed it pops it.
class PanelSocialLogin : public PanelBase {
public:
    void GoBack() override {}
};
