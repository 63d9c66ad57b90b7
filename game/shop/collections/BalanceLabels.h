#pragma once

#include "platform/assets/Fields.h"

namespace Engine {
class Label;
}

/// The coins and rubies over a dialog that grants some. Unlike bound labels they stand still until told, so they do not
/// give a reward away before it is presented. Both are optional.
struct BalanceLabels {
    void Describe(Engine::Fields& fields);
    void Refresh() const;

    Engine::Ref<Engine::Label> lblCoinStat, lblRubyStat;
};
