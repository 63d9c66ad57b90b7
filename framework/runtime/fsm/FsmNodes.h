/*
 * Defines the hooks through which a state takes part in a machine, in three layers: the bare
 * interface, a base with a stored name and empty hooks, and a node that passes its hooks on to
 * stored callbacks. In the last, constructors and `With...` methods fill the same four slots, and
 * the overrides only call what is there. The machine pointer is handed down to the base, which
 * stores it and does nothing else with it.
 */
#pragma once

#include <any>
#include <string>

#include "platform/base/Delegate.h"

namespace Tavrin::FSM {

class FiniteStateMachine;

/// One state of a `FiniteStateMachine`, which finds it by its name.
class IFsmNode {
public:
    virtual ~IFsmNode() = default;

    // `Procedure::AddNode` lists this name when the node is added, so it has to be settled by
    // then.
    virtual std::string name() const = 0;
    virtual void OnEnter() = 0;
    virtual void OnUpdate(float deltaTime) = 0;
    virtual void OnExit() = 0;
    virtual void OnHandleMessage(const std::any& message) = 0;
};

/// A state whose handlers do nothing. A subclass gives it its name, and can move the machine through `fsm`.
class BaseFsmNode : public IFsmNode {
public:
    std::string name() const override { return nodeName; }
    void OnEnter() override {}
    void OnUpdate(float) override {}
    void OnExit() override {}
    void OnHandleMessage(const std::any&) override {}

protected:
    // Null is accepted and not checked here, so a subclass built without a machine must set or
    // test `fsm` before using it.
    explicit BaseFsmNode(FiniteStateMachine* fsm = nullptr) : fsm(fsm) {}
    void SetName(std::string value) { nodeName = std::move(value); }

    FiniteStateMachine* fsm;

private:
    std::string nodeName;
};

/// A state whose handlers are callbacks. To be found by name it still needs a subclass that gives it one.
class BaseDelegateFsmNode : public BaseFsmNode {
public:
    using Action = Engine::Action;
    using UpdateHandler = Engine::Delegate<void(float deltaTime)>;
    using MessageHandler = Engine::Delegate<void(const std::any&)>;

    // The other constructors end here, and leave the slots they have no argument for as
    // default-made handlers.
    BaseDelegateFsmNode(FiniteStateMachine* fsm, Action onEnter, UpdateHandler onUpdate, Action onExit,
                        MessageHandler onHandleMessage = {})
        : BaseFsmNode(fsm), onEnter(onEnter), onUpdate(onUpdate), onExit(onExit), onHandleMessage(onHandleMessage) {}
    BaseDelegateFsmNode(FiniteStateMachine* fsm, UpdateHandler onUpdate) : BaseDelegateFsmNode(fsm, {}, onUpdate, {}) {}
    BaseDelegateFsmNode(FiniteStateMachine* fsm, Action onEnter, Action onExit)
        : BaseDelegateFsmNode(fsm, onEnter, {}, onExit) {}

    BaseDelegateFsmNode(Action onEnter, UpdateHandler onUpdate, Action onExit, MessageHandler onHandleMessage = {})
        : BaseDelegateFsmNode(nullptr, onEnter, onUpdate, onExit, onHandleMessage) {}
    explicit BaseDelegateFsmNode(UpdateHandler onUpdate) : BaseDelegateFsmNode(nullptr, {}, onUpdate, {}, {}) {}
    BaseDelegateFsmNode(Action onEnter, Action onExit) : BaseDelegateFsmNode(nullptr, onEnter, {}, onExit, {}) {}

    // Replaces the callback rather than adding to it, and returns the node itself so that calls
    // can be chained.
    BaseDelegateFsmNode& WithEnter(Action handler) { return Replace(onEnter, handler); }
    BaseDelegateFsmNode& WithUpdate(UpdateHandler handler) { return Replace(onUpdate, handler); }
    BaseDelegateFsmNode& WithExit(Action handler) { return Replace(onExit, handler); }
    BaseDelegateFsmNode& WithHandleMessage(MessageHandler handler) { return Replace(onHandleMessage, handler); }

    void OnEnter() override { onEnter(); }
    void OnUpdate(float deltaTime) override { onUpdate(deltaTime); }
    void OnExit() override { onExit(); }
    void OnHandleMessage(const std::any& message) override { onHandleMessage(message); }

protected:
    Action onEnter;
    UpdateHandler onUpdate;
    Action onExit;
    MessageHandler onHandleMessage;

private:
    template <class Handler>
    BaseDelegateFsmNode& Replace(Handler& slot, const Handler& handler) {
        slot = handler;
        return *this;
    }
};

} // namespace Tavrin::FSM
