#pragma once

#include "framework/ui/sound/SoundPlayMultiBase.h"

namespace Tavrin {

template <class T = void>
class SoundPlayBGM;

/// What is authored on a music table, whatever its keys are.
template <>
class SoundPlayBGM<> : public SoundPlayMultiBase<> {
public:
    void Describe(Engine::Fields& fields) override {
        SoundPlayMultiBase::Describe(fields);
        ENGINE_FIELDS(fields, fadeOut, autoPlay, autoPlayTargetIndex);
    }

    /// The seconds in which one music gives way to the next.
    float fadeOut = 0;
    /// Starts the music of row `autoPlayTargetIndex` on creation.
    bool autoPlay = false;
    int autoPlayTargetIndex = 0;
};

/// Music by key. A key without a row is silently ignored.
template <class T>
class SoundPlayBGM : public SoundPlayBGM<> {
public:
    /// The table of this key type that was created last.
    static inline Engine::Ref<SoundPlayBGM> instance;

    void Describe(Engine::Fields& fields) override {
        SoundPlayBGM<>::Describe(fields);
        AddKeyActions<T>(fields, this);
    }

    void Play(T key) {
        if (!table.contains(key) || SoundUtil::IsPlaying(table.at(key))) return;
        if (SoundUtil::IsPlayingMusic()) SoundUtil::StopMusic(fadeOut);
        SoundUtil::Play(table.at(key));
    }
    void Stop(T key, float fadeSeconds) {
        if (table.contains(key)) SoundUtil::Stop(table.at(key), fadeSeconds);
    }

protected:
    void PrepareTable() override {
        FillTable(table);
        if (autoPlay && autoPlayTargetIndex >= 0 && autoPlayTargetIndex < int(items.size()))
            autoPlayTarget = ParseKey<T>(items[autoPlayTargetIndex].key);
    }
    void OnAwake() override {
        instance = this;
        if (autoPlayTarget) Play(*autoPlayTarget);
    }

    std::map<T, SoundItemInfo> table;
    std::optional<T> autoPlayTarget;
};

} // namespace Tavrin
