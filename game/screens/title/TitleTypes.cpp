/*
 * Registers the title's panels and its snake with the engine's type registry, one call for each
 * type.
 */
#include "game/screens/title/TitleTypes.h"

#include "game/screens/title/PanelDataNotice.h"
#include "game/screens/title/PanelReview.h"
#include "game/screens/title/PanelSplash.h"
#include "game/screens/title/PanelTitle.h"
#include "game/screens/title/TitleSnake.h"
#include "game/screens/title/account/PanelLogin.h"
#include "game/screens/title/account/PanelLoginFlow.h"
#include "game/screens/title/account/PanelSocialLogin.h"
#include "game/screens/title/account/PanelWarnAccountExist.h"
#include "game/screens/title/account/PanelWarnGuest.h"
#include "game/screens/title/consent/PanelAgreement.h"
#include "game/screens/title/consent/PanelPrivacyPolicy.h"
#include "platform/assets/Types.h"

// A new panel or component of the title needs its own line here before a template can name it.
// PanelConsentBase has none, as it serves only as a base class.
void RegisterTitleTypes() {
    using Engine::Types::Register;
    Register<PanelAgreement>();
    Register<PanelDataNotice>();
    Register<PanelLogin>();
    Register<PanelLoginFlow>();
    Register<PanelPrivacyPolicy>();
    Register<PanelReview>();
    Register<PanelSocialLogin>();
    Register<PanelSplash>();
    Register<PanelTitle>();
    Register<PanelWarnAccountExist>();
    Register<PanelWarnGuest>();
    // Not a panel but a component, which PanelTitle refers to through its field `snake`.
    Register<TitleSnake>();
}
