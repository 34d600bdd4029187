/*
 * Runs small object graphs through a Container and reads what happened from a shared text. Workers
 * write a letter and a sign at construction-independent moments such as start, tick, bell,
 * disposal and destruction, so one string shows both which events came and in what order. The
 * fixture binds the Journal into Root, from where the workers of child scopes reach it too.
 * Disposal and destruction are separate phases: the first happens at once, the second when a frame
 * ends.
 */
#include "base/frame/frame_loop.h"
#include "base/inject/container.h"
#include "base/tasks/waits.h"

#include <gtest/gtest.h>

namespace brackwold {
namespace {

struct Journal {
    std::string Text;
    Subject<Unit> Bell;
};

struct IWorker {
    virtual ~IWorker() = default;
    virtual char Name() const = 0;
};

/// Writes its name into the journal with a sign for each thing that happens to it.
template <char Letter>
class Worker final : public IInitializable, public IWorker, public ITickable, public IDisposable, public TaskOwner {
public:
    // The default member initializers below have run before this body, so both references are
    // already usable here. Tying the subscription to the disposer is what silences '*' after
    // disposal.
    Worker() {
        _journal.Bell.Subscribe([this] { Write('*'); }).AddTo(_disposer);
    }
    explicit Worker(IDisposer&) : Worker() {}
    ~Worker() override { Write('~'); }

    char Name() const override { return Letter; }
    void Initialize() override { Write('+'); }
    void Tick() override { Write('.'); }
    void Dispose() override { Write('-'); }

    Task<> Wait() {
        // Suppressing the cancellation would let the code go on to write '!' after the token is
        // cancelled. No expected text contains '!', which shows that the task of an ended worker
        // is not resumed.
        co_await SuppressCancellation(NextFrame(_disposer.Token()));
        Write('!');
    }

private:
    void Write(char sign) { _journal.Text += {Letter, sign, ' '}; }

    Journal& _journal = Inject();
    IDisposer& _disposer = Inject();
};

// Two types that need each other, for the missing and the cyclic case.
struct Hen;
struct Egg {
    Hen& Mother = Inject();
};
struct Hen {
    Egg& Origin = Inject();
};

struct Crew {
    std::vector<IWorker*> Workers = InjectAll();
    Egg* Breakfast = InjectOptional();
    // A plain reference to Crew would be a cycle; the lazy one is looked up after construction.
    Lazy<Crew> Itself;
    ITransientDisposer& First = Inject();
    ITransientDisposer& Second = Inject();
};

struct Injection : testing::Test {
    Injection() { Root.BindInterfacesToInstance(Log); }
    // Empties the text as it reads it, so an expectation covers only what was written since the
    // last call.
    std::string Take() { return std::exchange(Log.Text, {}); }

    std::string FailureOf(TypeId type) {
        try {
            Root.Resolve(type);
        } catch (const InjectionError& error) {
            return error.what();
        }
        return "no failure";
    }

    // Log is declared before Root and therefore destroyed after it, because workers still write
    // '~' while their container goes.
    Journal Log;
    FrameLoop Loop;
    Container Root;
};

} // namespace

TEST_F(Injection, AScopeStartsInOrderAndEndsInTwoPhasesEvenFromItsOwnCallback) {
    auto scope = std::make_unique<Container>(&Root);
    scope->BindInterfacesAsSingleTo<Worker<'a'>>();
    scope->BindInterfacesAsSingleTo<Worker<'b'>>();
    scope->Start();
    Loop.Step();
    EXPECT_EQ(Take(), "a+ b+ a. b. ");

    scope->Resolve<Worker<'a'>>().Wait().Forget();
    // Subscribed after both workers, so "a* b*" is written before this callback ends the scope.
    // The container must survive its own callback, which is why ownership passes to the end of the
    // frame instead of being dropped here.
    Log.Bell
        .Subscribe([&] {
            scope->Dispose();
            ReleaseAtEndOfFrame(std::move(scope));
        })
        .AddTo(scope->Lifetime());
    Log.Bell.OnNext();
    EXPECT_EQ(Take(), "a* b* b- a- ");
    Loop.Step();
    EXPECT_EQ(Take(), "b~ a~ ");
}

TEST_F(Injection, AScopeEndsTheScopesBelowItFirst) {
    Container middle(&Root);
    Container inner(&middle);
    middle.Create<Worker<'m'>>();
    inner.Create<Worker<'i'>>();
    middle.Dispose();
    EXPECT_EQ(Take(), "i- m- ");
}

TEST_F(Injection, ResolvesListsOptionalsLazyReferencesAndTransients) {
    Root.BindInterfacesAsSingleTo<Worker<'r'>, IWorker>();
    Container scope(&Root);
    scope.BindInterfacesAsSingleTo<Worker<'a'>, IWorker>();
    scope.BindInterfacesAsSingleTo<Worker<'b'>, IWorker>();
    scope.BindInterfacesAsSingleTo<Crew>();

    Crew& crew = scope.Resolve<Crew>();
    std::string names;
    for (const IWorker* worker : crew.Workers)
        names += worker->Name();
    // The scope's own bindings come first in binding order, then those of its parent.
    EXPECT_EQ(names, "abr");
    EXPECT_EQ(crew.Breakfast, nullptr);
    EXPECT_EQ(&*crew.Itself, &crew);
    EXPECT_NE(&crew.First, &crew.Second);
    // A request for a single IWorker throws when several are bound.
    EXPECT_THROW(scope.Resolve<IWorker>(), InjectionError);

    scope.Dispose();
    // Reading crew after Dispose is valid because its memory stays until the container itself is
    // destroyed.
    EXPECT_TRUE(crew.First.IsDisposed());
}

TEST_F(Injection, FailuresNameTheChainOfTypes) {
    Root.BindInterfacesAsSingleTo<Egg>();
    EXPECT_EQ(FailureOf(TypeIdOf<Egg>), "Missing binding: Egg -> Hen");
    Root.BindInterfacesAsSingleTo<Hen>();
    EXPECT_EQ(FailureOf(TypeIdOf<Egg>), "Cyclic dependency: Egg -> Hen -> Egg");
    // Inject() needs a container that is building the object; plain construction has none.
    EXPECT_THROW(Egg(), InjectionError);
}

TEST_F(Injection, WhatAFactoryMakesEndsWithItsOwnerAndIsFreedAtTheEndOfTheFrame) {
    using OwnedFactory = IFactory<Worker<'o'>&, IDisposer&>;
    using SharedFactory = IFactory<std::shared_ptr<Worker<'s'>>>;
    Root.BindFactory<OwnedFactory, Worker<'o'>>();
    Root.BindFactory<SharedFactory, Worker<'s'>>();

    Disposer owner;
    // The owner handed to Create decides when this worker ends, while the shared one ends with its
    // last pointer. Both are destroyed only in the next Step.
    Root.Resolve<OwnedFactory>().Create(owner).Wait().Forget();
    auto shared = Root.Resolve<SharedFactory>().Create();
    shared->Wait().Forget();

    owner.Dispose();
    shared.reset();
    Log.Bell.OnNext();
    EXPECT_EQ(Take(), "o- s- ");
    Loop.Step();
    EXPECT_EQ(Take(), "o~ s~ ");
}

} // namespace brackwold
