/*
 * Runs a Bullet world for as long as some body is dynamic. Each physics step first matches scenery
 * and bodies to the running components, then lets Bullet advance, then writes places and speeds
 * back to the objects and their RigidBody fields. The speeds go both ways, so a value written to
 * those fields between steps is picked up at the next one. Once no body is dynamic, or at the
 * Reset stage, the whole world is thrown away, and the next body to be let go begins a new one.
 */
#include "platform/physics/simulation.h"

#include "platform/core/frame.h"
#include "platform/core/game_clock.h"
#include "platform/core/lasting.h"
#include "platform/core/scene_object.h"
#include "platform/physics/bullet_bridge.h"
#include "platform/physics/rigid_body.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <list>

namespace kestrava::Simulation {
namespace {

constexpr int stepsPerStep = 3;
constexpr float friction = 0.7f;
constexpr float jointFriction = 0.12f; // newton-metres for each kilogram; a limp limb, not a pendulum
constexpr int sceneryGroup = 1;
constexpr int bodyGroup = 2;

// Bullet's side of one dynamic body or one piece of scenery.
struct Solid {
    Ref<Component> source;
    std::vector<std::unique_ptr<btConvexShape>> parts;
    // Holds plain pointers to `parts`, and `body` points to this in turn, so a Solid must stay
    // where it was made. A std::list never moves its elements, even when sorted.
    btCompoundShape shape{false};
    std::unique_ptr<btRigidBody> body;
    // Members are destroyed last to first, so the joint goes before the body, and the body before
    // its shapes.
    std::unique_ptr<btTypedConstraint> joint;
    vec3 centerOfMass; // from the object's origin, along its axes, in metres
};

bool isDynamic(const Ref<RigidBody>& body) {
    return body && body->running() && !body->kinematic;
}

// A collider on a kinematic body is neither scenery nor part of a dynamic body, so falling bodies
// pass through it.
bool isScenery(const Ref<Collider>& collider) {
    return collider && collider->running() && !collider->trigger && !collider->object().get<RigidBody>();
}

int depthOf(const SceneObject& object) {
    return object.parent() ? 1 + depthOf(*object.parent()) : 0;
}

class Dynamics {
public:
    Dynamics() {
        world.setGravity({0, -9.81f, 0});
        world.getSolverInfo().m_numIterations = 20;
    }
    // `scenery` and `bodies` are declared after `world` and so destroyed before it, yet the
    // world's destructor still goes through whatever it holds. Everything is therefore taken out
    // here first.
    ~Dynamics() {
        removeWhere(bodies, [](const Solid&) { return true; });
        removeWhere(scenery, [](const Solid&) { return true; });
    }

    int bodyCount() const { return static_cast<int>(bodies.size()); }

    void step() {
        followScenery();
        followBodies();
        // With 0 as its second argument Bullet takes one step of exactly the given length instead
        // of cutting time into fixed steps of its own. A physics step of 0.03 seconds would become
        // three of 0.01.
        for (int i = 0; i < stepsPerStep; ++i) world.stepSimulation(GameClock::physicsStep / stepsPerStep, 0);
        moveObjects();
    }

private:
    static Solid* find(std::list<Solid>& solids, Ref<Component> source) {
        const auto found = std::ranges::find(solids, source, &Solid::source);
        return found != solids.end() ? &*found : nullptr;
    }

    template <class Test>
    void removeWhere(std::list<Solid>& solids, Test gone) {
        solids.remove_if([&](Solid& solid) {
            if (!gone(solid)) return false;
            while (solid.body->getNumConstraintRefs() > 0) world.removeConstraint(solid.body->getConstraintRef(0));
            if (solid.joint) world.removeConstraint(solid.joint.get());
            world.removeRigidBody(solid.body.get());
            return true;
        });
    }

    // The shapes are in the world; the solid's own frame is `place`.
    void add(Solid& solid, const std::vector<ColliderShape>& shapes, const btTransform& place, float mass) {
        for (const ColliderShape& shape : shapes) {
            solid.parts.push_back(makeBulletShape(shape));
            // A child's place is relative to the solid: with an unturned solid at x = 5 and a
            // shape at x = 7, the child lies at x = 2.
            solid.shape.addChildShape(place.inverse() * toBullet(shape.center, shape.rotation),
                                      solid.parts.back().get());
        }
        btVector3 inertia(0, 0, 0);
        if (mass > 0) {
            if (!shapes.empty()) solid.shape.calculateLocalInertia(mass, inertia);
            // A floor for each axis: a body of 2 kilograms gets at least 0.02. Without shapes the
            // floor is all the inertia there is, and Bullet would take zero to mean that the body
            // cannot turn.
            inertia.setMax(btVector3(1, 1, 1) * mass * 0.01f); // thin limbs and blades would spin and shiver
        }
        btRigidBody::btRigidBodyConstructionInfo settings(mass, nullptr, &solid.shape, inertia);
        settings.m_startWorldTransform = place;
        settings.m_friction = friction;
        settings.m_linearDamping = 0.05f;
        settings.m_angularDamping = 0.85f;
        settings.m_linearSleepingThreshold = 0.15f;
        settings.m_angularSleepingThreshold = 0.8f;
        solid.body = std::make_unique<btRigidBody>(settings);
        // A body without solid colliders still falls and can hang from a joint, but touches
        // nothing. `noShape` is declared before the lists, so it outlives the bodies that use it.
        if (shapes.empty()) solid.body->setCollisionShape(&noShape);
        // Two solids touch only if the group of each is in the mask of the other. Bodies have
        // group 2 and mask 1, scenery the reverse; for two bodies 2 & 1 is 0, so they pass through
        // each other.
        world.addRigidBody(solid.body.get(), mass > 0 ? bodyGroup : sceneryGroup, mass > 0 ? sceneryGroup : bodyGroup);
    }

    void followScenery() {
        removeWhere(scenery, [](const Solid& solid) { return !isScenery(solid.source.as<Collider>()); });
        for (Collider* collider : Collider::allRunning()) {
            if (!isScenery(collider)) continue;
            const ColliderShape shape = collider->worldShape();
            const btTransform place = toBullet(shape.center, shape.rotation);
            if (Solid* known = find(scenery, collider)) {
                // Known scenery is only moved; its Bullet shape keeps the size that it had when it
                // was added.
                known->body->setWorldTransform(place);
            } else {
                scenery.emplace_back().source = collider;
                add(scenery.back(), {shape}, place, 0);
            }
        }
    }

    void followBodies() {
        removeWhere(bodies, [](const Solid& solid) { return !isDynamic(solid.source.as<RigidBody>()); });
        // Every new body is added before the loop below hangs any, so that a limb finds its holder
        // even when both are let go in the same step.
        for (RigidBody* body : RigidBody::allRunning()) {
            if (isDynamic(body) && !find(bodies, body)) letGo(*body);
        }
        for (Solid& solid : bodies) {
            if (!solid.joint) hang(solid);
            const RigidBody& body = *solid.source.as<RigidBody>();
            // moveObjects() left Bullet's own speeds in these fields, so a difference means that
            // they were written since, or that the body is new. Skipping equal ones matters, since
            // activate() would keep a resting body from ever falling asleep.
            if (body.velocity == fromBullet(solid.body->getLinearVelocity()) &&
                body.angularVelocity == fromBullet(solid.body->getAngularVelocity())) {
                continue;
            }
            solid.body->setLinearVelocity(toBullet(body.velocity));
            solid.body->setAngularVelocity(toBullet(body.angularVelocity));
            solid.body->activate();
        }
    }

    void letGo(RigidBody& body) {
        const SceneObject& object = body.object();
        std::vector<ColliderShape> shapes;
        for (const Ref<Collider>& collider : object.getAll<Collider>()) {
            if (collider->running() && !collider->trigger) shapes.push_back(collider->worldShape());
        }
        // The first solid collider's centre serves as the centre of mass, whatever other colliders
        // there are.
        const vec3 center = shapes.empty() ? object.position() : shapes.front().center;
        Solid& solid = bodies.emplace_back();
        solid.source = body;
        // Turned back into the object's axes, so that it stays right however the body turns. An
        // unturned object at height 1 with its collider centred at height 3 gets (0, 2, 0).
        solid.centerOfMass = glm::inverse(object.rotation()) * (center - object.position());
        add(solid, shapes, toBullet(center, object.rotation()), body.mass);
    }

    void hang(Solid& solid) {
        const Ref<Joint> joint = solid.source->object().get<Joint>();
        Solid* holder = joint && joint->holder ? find(bodies, joint->holder) : nullptr;
        if (!holder) return;

        // The body's frame sits at its centre of mass, so the object's origin, where the joint is,
        // lies at minus that offset.
        const btTransform inOwn(btQuaternion::getIdentity(), toBullet(-solid.centerOfMass));
        const btVector3 pivot = (solid.body->getWorldTransform() * inOwn).getOrigin();
        // The same point seen from the holder. Both frames keep the axes of their bodies, so the
        // angles are 0 when the two are turned alike.
        const btTransform inHolder(btQuaternion::getIdentity(), holder->body->getWorldTransform().invXform(pivot));
        // With the hanging body first, Bullet's angles have our signs.
        auto made = std::make_unique<btGeneric6DofSpring2Constraint>(*solid.body, *holder->body, inOwn, inHolder);
        // getAngle() only returns what this call has worked out.
        made->calculateTransforms();
        for (int about = 0; about < 3; ++about) {
            // Bullet numbers the shifts 0 to 2 and the turns 3 to 5. The shifts keep their default
            // limits of 0, which holds the two bodies together at the pivot.
            const int freedom = 3 + about;
            const float now = made->getAngle(about);
            // With limits of -30 and 45 degrees and a pose at 60, the range becomes -30 to 60, so
            // the joint does not snap back when the body is let go.
            made->setLimit(freedom, std::min(now, glm::radians(joint->lowest[about])),
                           std::max(now, glm::radians(joint->highest[about])));
            // The motor's target speed stays at its default of 0, so it only resists turning, like
            // friction. A limb of 5 kilograms gets at most 0.6 newton-metres.
            made->enableMotor(freedom, true);
            made->setMaxMotorForce(freedom, jointFriction * solid.body->getMass());
        }
        // True also makes Bullet list the constraint with both bodies, which is how removeWhere()
        // finds the joints of others that hang from a body.
        world.addConstraint(made.get(), true);
        solid.joint = std::move(made);
    }

    void moveObjects() {
        // Parents first, since moving an object carries those below it along.
        bodies.sort([](const Solid& left, const Solid& right) {
            return depthOf(left.source->object()) < depthOf(right.source->object());
        });
        for (const Solid& solid : bodies) {
            RigidBody& body = *solid.source.as<RigidBody>();
            const btTransform& place = solid.body->getWorldTransform();
            const quat rotation = fromBullet(place.getRotation());
            body.object().setRotation(rotation);
            // Undoes the offset taken in letGo(), since Bullet's origin is the centre of mass and
            // not the object's origin.
            body.object().setPosition(fromBullet(place.getOrigin()) - rotation * solid.centerOfMass);
            body.velocity = fromBullet(solid.body->getLinearVelocity());
            body.angularVelocity = fromBullet(solid.body->getAngularVelocity());
        }
    }

    static btDefaultCollisionConstructionInfo smallPools() {
        btDefaultCollisionConstructionInfo pools;
        // A new world is made each time bodies begin to fall, and Bullet's default pools hold
        // thousands of entries.
        pools.m_defaultMaxPersistentManifoldPoolSize = pools.m_defaultMaxCollisionAlgorithmPoolSize = 128;
        return pools;
    }

    btDefaultCollisionConfiguration configuration{smallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    // Keeps pointers to the four members above, so it must be declared after them.
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    btEmptyShape noShape;
    std::list<Solid> bodies;
    std::list<Solid> scenery;
};

struct State {
    State() {
        frameStage(FrameStage::PhysicsStep).add([this] { step(); });
        frameStage(FrameStage::Reset).add([this] { dynamics.reset(); });
    }

    void step() {
        if (std::ranges::none_of(RigidBody::allRunning(), [](RigidBody* body) { return isDynamic(body); })) {
            dynamics.reset();
            return;
        }
        if (!dynamics) dynamics = std::make_unique<Dynamics>();
        dynamics->step();
    }

    std::unique_ptr<Dynamics> dynamics; // only while some body is dynamic
};

} // namespace

void install() {
    lasting<State>();
}

int dynamicBodyCount() {
    const auto& dynamics = lasting<State>().dynamics;
    return dynamics ? dynamics->bodyCount() : 0;
}

} // namespace kestrava::Simulation
