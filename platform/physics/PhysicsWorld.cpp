/*
 * Runs the physics step on a Box2D copy of the enabled colliders and bodies. Each step places the
 * bodies and then the colliders from their scene objects, lets Box2D move them, carries the
 * movement back and passes the touching pairs to the `ContactTracker`. The scene objects stay the
 * authority: Box2D bodies and fixtures are made during a step, when first needed. Enabling and
 * disabling only edit the lists and take down what was mirrored.
 */
#include "platform/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include "platform/physics/RigidBody.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"

namespace Engine {
namespace {

constexpr int VELOCITY_ITERATIONS = 8;
constexpr int POSITION_ITERATIONS = 3;
/// Box2D finds contacts only for dynamic bodies, so a kinematic one is a dynamic one that nothing can budge.
constexpr float IMMOVABLE_MASS = 1e7f;
/// Less than this is the rounding noise of a moving object, not a change of shape.
constexpr float SHAPE_TOLERANCE = 1e-3f;

b2Vec2 ToBox2D(Vec2 v) {
    return {v.x, v.y};
}

Vec2 FromBox2D(b2Vec2 v) {
    return {v.x, v.y};
}

void PlaceAt(b2Body& body, const SceneObject& object) {
    const Mat4& matrix = object.localToWorld();
    const b2Vec2 position(matrix[3].x, matrix[3].y);
    // The direction of the object's x axis; its length does not matter, so an axis of (0, 2) gives
    // 90 degrees.
    const float angle = std::atan2(matrix[0].y, matrix[0].x);
    // A position or angle that is not finite leaves the body where it was.
    if (position.IsValid() && b2IsValid(angle) && (position != body.GetPosition() || angle != body.GetAngle()))
        body.SetTransform(position, angle);
}

bool IsSameShape(const ConvexPiece& a, const ConvexPiece& b) {
    for (int i = 0; i < a.cornerCount; ++i)
        if (glm::distance(a.corners[i], b.corners[i]) > SHAPE_TOLERANCE) return false;
    return a.cornerCount == b.cornerCount && std::abs(a.radius - b.radius) <= SHAPE_TOLERANCE;
}

b2Fixture* CreateFixture(b2Body& body, const ConvexPiece& piece, b2FixtureDef definition) {
    b2Vec2 corners[4];
    std::ranges::transform(piece.corners, corners, ToBox2D);
    const auto create = [&](b2Shape& shape) {
        // Replaces the thin skin that Box2D gives polygons and edges by default. `CreateFixture`
        // clones the shape, so a local one is enough.
        shape.m_radius = piece.radius;
        definition.shape = &shape;
        return body.CreateFixture(&definition);
    };
    if (piece.cornerCount == 1) {
        b2CircleShape circle;
        circle.m_p = corners[0];
        return create(circle);
    }
    if (piece.cornerCount == 2) {
        b2EdgeShape edge;
        edge.SetTwoSided(corners[0], corners[1]);
        return create(edge);
    }
    b2PolygonShape polygon;
    polygon.Set(corners, piece.cornerCount);
    return create(polygon);
}

} // namespace

// Allocated one by one, because its fixtures point to it in their user data and it must not move
// when the list grows.
struct PhysicsWorld::MirroredCollider {
    ContactTracker::Party party;
    /// The rigid body's, or else a static one of the collider's own.
    b2Body* body = nullptr;
    /// In the body's space.
    std::vector<ConvexPiece> pieces;
    std::vector<b2Fixture*> fixtures;
};

struct PhysicsWorld::MirroredBody {
    RigidBody* component;
    b2Body* body = nullptr;
    /// Where the step found it.
    b2Vec2 startPosition;
    float startAngle = 0;
};

/// Lets a contact push only when it has a dynamic body to push.
class PhysicsWorld::Referee : public b2ContactListener {
    static bool IsDynamic(b2Fixture* fixture) {
        const auto* body = reinterpret_cast<const RigidBody*>(fixture->GetBody()->GetUserData().pointer);
        // Scenery has no component in its user data and counts as not dynamic.
        return body && body->type == RigidBody::Type::Dynamic;
    }
    void PreSolve(b2Contact* contact, const b2Manifold*) override {
        // Switches off only the push. The contact still counts as touching, so `NoteContacts`
        // reports it.
        contact->SetEnabled(IsDynamic(contact->GetFixtureA()) || IsDynamic(contact->GetFixtureB()));
    }
};

PhysicsWorld& PhysicsWorld::instance() {
    // Never destroyed, so colliders that go away at exit still find it.
    static PhysicsWorld& physics = *new PhysicsWorld;
    return physics;
}

PhysicsWorld::PhysicsWorld() {
    FrameLoop::On(FrameLoop::Phase::Physics).Add([this] { Step(); });
}

void PhysicsWorld::Add(Collider& collider) {
    // The two lists run in parallel: a collider and its mirror have the same index, which `Remove`
    // relies on.
    enabledColliders.push_back(&collider);
    mirroredColliders.emplace_back(new MirroredCollider{{&collider, nextSerial++}});
}

void PhysicsWorld::Remove(Collider& collider) {
    const auto index = std::ranges::find(enabledColliders, &collider) - enabledColliders.begin();
    // Must come before the erasures, since the mirror holds the only record of the fixtures.
    Detach(*mirroredColliders.at(index));
    enabledColliders.erase(enabledColliders.begin() + index);
    mirroredColliders.erase(mirroredColliders.begin() + index);
    DropWorldIfEmpty();
}

void PhysicsWorld::Add(RigidBody& body) {
    mirroredBodies.push_back({&body});
}

void PhysicsWorld::Remove(RigidBody& body) {
    const auto mirrored = std::ranges::find(mirroredBodies, &body, &MirroredBody::component);
    // There is no Box2D body yet if no step has run since this one was enabled.
    if (mirrored->body) {
        // `DestroyBody` takes the fixtures with it, so the colliders must let go of theirs first.
        // The next step finds them a new body.
        for (const auto& collider : mirroredColliders)
            if (collider->body == mirrored->body) Detach(*collider);
        world->DestroyBody(mirrored->body);
    }
    mirroredBodies.erase(mirrored);
    DropWorldIfEmpty();
}

void PhysicsWorld::DropWorldIfEmpty() {
    if (mirroredColliders.empty() && mirroredBodies.empty()) world.reset();
}

void PhysicsWorld::Step() {
    // Without a rigid body nothing can meet, so the simulation is skipped. The delivery below
    // still runs, to end the contacts of a body that has just gone.
    if (!mirroredBodies.empty()) {
        if (!world) {
            // Static because the world keeps only a pointer to it.
            static Referee referee;
            world = std::make_unique<b2World>(b2Vec2_zero);
            world->SetAllowSleeping(false);
            world->SetContinuousPhysics(false);
            world->SetContactListener(&referee);
        }
        // Bodies first, since a collider attaches to the Box2D body that is made here.
        for (MirroredBody& body : mirroredBodies) Mirror(body);
        for (const auto& collider : mirroredColliders) Mirror(*collider);
        for (const auto& [component, body, position, angle] : mirroredBodies) {
            // Last, because a body forgets its mass whenever it loses a fixture.
            const b2MassData mass{component->type == RigidBody::Type::Dynamic ? component->mass : IMMOVABLE_MASS,
                                  b2Vec2_zero, 0};
            body->SetMassData(&mass);
        }
        world->Step(Time::PHYSICS_STEP, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
        for (const MirroredBody& body : mirroredBodies) BringBack(body);
        NoteContacts();
    }
    contacts.Deliver();
}

void PhysicsWorld::Mirror(MirroredBody& mirrored) {
    RigidBody& component = *mirrored.component;
    if (!mirrored.body) {
        b2BodyDef definition;
        definition.type = b2_dynamicBody;
        definition.userData.pointer = reinterpret_cast<uintptr_t>(&component);
        mirrored.body = world->CreateBody(&definition);
    }
    b2Body& body = *mirrored.body;
    PlaceAt(body, component.object());
    // Kept so that `BringBack` can apply just the movement of this step.
    mirrored.startPosition = body.GetPosition();
    mirrored.startAngle = body.GetAngle();

    // The force is used up by one step, and is dropped for a body that is not dynamic.
    const Vec2 force = std::exchange(component.pendingForce, {});
    if (force != Vec2() || component.velocity != Vec2() || component.angularVelocity != 0) component.Wake();
    if (component.type == RigidBody::Type::Dynamic) body.ApplyForceToCenter(ToBox2D(force), true);
    body.SetLinearVelocity(ToBox2D(component.velocity));
    // The component counts in degrees a second, Box2D in radians.
    body.SetAngularVelocity(component.angularVelocity * DEG_TO_RAD);
}

void PhysicsWorld::Mirror(MirroredCollider& mirrored) {
    const Collider& collider = *mirrored.party.collider;
    if (RigidBody* rigid = collider.body()) {
        b2Body* body = std::ranges::find(mirroredBodies, rigid, &MirroredBody::component)->body;
        // The collider has moved to another body, or was scenery until now.
        if (mirrored.body != body) Detach(mirrored);
        mirrored.body = body;
    } else {
        // Scenery gets a static body of its own. A body of another type is left over from a rigid
        // body that the collider no longer belongs to.
        if (!mirrored.body || mirrored.body->GetType() != b2_staticBody) {
            Detach(mirrored);
            const b2BodyDef scenery;
            mirrored.body = world->CreateBody(&scenery);
        }
        PlaceAt(*mirrored.body, collider.object());
    }

    const auto inBodySpace = [&](ConvexPiece piece) {
        for (int i = 0; i < piece.cornerCount; ++i)
            piece.corners[i] = FromBox2D(mirrored.body->GetLocalPoint(ToBox2D(piece.corners[i])));
        return piece;
    };
    // Compared in the body's space, where moving or turning the body changes nothing. Only a real
    // change, such as a new scale or size, rebuilds the fixtures.
    if (!std::ranges::equal(collider.pieces(), mirrored.pieces, IsSameShape, inBodySpace)) {
        for (b2Fixture* fixture : std::exchange(mirrored.fixtures, {})) mirrored.body->DestroyFixture(fixture);
        mirrored.pieces.clear();
        b2FixtureDef definition;
        // Without friction, contacts push along their normal and do not slow sliding.
        definition.friction = 0;
        definition.userData.pointer = reinterpret_cast<uintptr_t>(&mirrored);
        for (const ConvexPiece& piece : collider.pieces()) {
            mirrored.pieces.push_back(inBodySpace(piece));
            mirrored.fixtures.push_back(CreateFixture(*mirrored.body, mirrored.pieces.back(), definition));
        }
    }
    // Set at each step, because `isTrigger` can change without the shape changing.
    for (b2Fixture* fixture : mirrored.fixtures) fixture->SetSensor(collider.isTrigger);
}

void PhysicsWorld::Detach(MirroredCollider& mirrored) {
    if (!mirrored.body) return;
    for (b2Fixture* fixture : mirrored.fixtures) mirrored.body->DestroyFixture(fixture);
    // A static body belongs to this collider alone, while a rigid body's may carry others and
    // stays.
    if (mirrored.body->GetType() == b2_staticBody) world->DestroyBody(mirrored.body);
    // The party survives with its serial, so a contact carries on across the change of body.
    mirrored = {mirrored.party};
}

void PhysicsWorld::BringBack(const MirroredBody& mirrored) {
    RigidBody& component = *mirrored.component;
    SceneObject& object = component.object();
    const bool dynamic = component.type == RigidBody::Type::Dynamic;
    if (dynamic) component.velocity = FromBox2D(mirrored.body->GetLinearVelocity());

    // A body that is not dynamic moves exactly as its velocity says, whatever the solver did to
    // it: at 3 units a second, a step of 0.02 s gives 0.06.
    const Vec2 shift = dynamic ? FromBox2D(mirrored.body->GetPosition() - mirrored.startPosition)
                               : component.velocity * Time::PHYSICS_STEP;
    const float turn = mirrored.body->GetAngle() - mirrored.startAngle;
    // Adding the shift keeps the object's depth, which Box2D does not know.
    if (shift != Vec2()) object.SetPosition(object.position() + Vec3(shift, 0));
    // Turns about the world's z axis. Normalizing keeps rounding errors from building up over many
    // steps.
    if (turn != 0) object.SetRotation(glm::normalize(glm::angleAxis(turn, Vec3(0, 0, 1)) * object.rotation()));
}

void PhysicsWorld::NoteContacts() {
    const auto partyOf = [](b2Fixture* fixture) {
        return reinterpret_cast<const MirroredCollider*>(fixture->GetUserData().pointer)->party;
    };
    for (b2Contact* contact = world->GetContactList(); contact; contact = contact->GetNext()) {
        // Box2D also lists pairs of which only the bounding boxes overlap.
        if (!contact->IsTouching()) continue;
        // Zeroed because Box2D computes no contact points for sensors and leaves the manifold as
        // it was. Trigger notices use neither point nor normal.
        b2WorldManifold manifold{};
        contact->GetWorldManifold(&manifold);
        // Box2D's normal points from fixture A to fixture B, as `Note` expects of its two parties.
        contacts.Note(partyOf(contact->GetFixtureA()), partyOf(contact->GetFixtureB()), FromBox2D(manifold.points[0]),
                      FromBox2D(manifold.normal));
    }
}

} // namespace Engine
