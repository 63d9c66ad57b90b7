#pragma once

#include "game/screens/common/PanelBase.h"

namespace Engine {
class Image;
class Label;
class TextureImage;
} // namespace Engine

/// A dialog that only tells something, and has a button to close it.
class PanelNotice : public PanelBase {
public:
    void Describe(Engine::Fields& fields) override;

protected:
    void OnStart() override;

private:
    Engine::Ref<Engine::Button> btnClose;
};

/// "join_season": the player has no result in this season yet. While endless is shut, it says what opens it.
class PanelJoinSeason : public PanelNotice {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnAwake() override;

    Engine::Ref<Engine::Label> lblText;
};

/// "profile": the player's name and standing in the season. It shows nothing that could identify the session.
class PanelBook : public PanelNotice {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnAwake() override;

    Engine::Ref<Engine::Label> lblNick, lblSeasonScore, lblSeasonRank;
    /// Always left empty.
    Engine::Ref<Engine::Label> lblUserId;
    /// These keep what the template shows.
    Engine::Ref<Engine::Label> lblRecordScore;
    Engine::Ref<Engine::Image> sprCountry;
    Engine::Ref<Engine::TextureImage> texProfile;
    /// The portrait: the snake that the player wears.
    Engine::Ref<Engine::Image> sprPortrait;
};
