#pragma once

#include "base/lifetime/handle.h"

#include <vector>

namespace brackwold {

/// The things that touch a trigger, each of which is acted on at an interval. One that leaves is remembered until its
/// interval is over, so that leaving and coming back never brings its turn forward.
template <class View>
class TimedContacts {
public:
    struct Contact {
        Handle<View> Other;
        /// Tells one life of a pooled view from the next.
        int ActivationId = 0;
        /// How many of its colliders are inside.
        int Overlaps = 0;
        float SecondsSinceTurn = std::numeric_limits<float>::infinity();
        /// Without a break.
        float SecondsInside = 0;
        /// For its user to mark a contact that needs no more turns. It is cleared on leaving.
        bool IsDone = false;
    };

    /// A newcomer is due at once.
    void Enter(View& view, int activationId) {
        Contact* contact = Find(view);
        if (!contact)
            contact = &_contacts.emplace_back(Contact{view, activationId});
        else if (contact->ActivationId != activationId)
            *contact = {view, activationId};
        ++contact->Overlaps;
    }

    void Exit(View& view) {
        Contact* contact = Find(view);
        if (!contact || contact->Overlaps <= 0)
            return;
        --contact->Overlaps;
        if (contact->Overlaps == 0) {
            contact->SecondsInside = 0;
            contact->IsDone = false;
        }
    }

    void Clear() { _contacts.clear(); }

    /// Offers its turn to each contact that is inside and due. The callback returns false to keep it due, and may
    /// clear the contacts, after which it must not use its argument.
    void Advance(float seconds, float interval, auto takeTurn) {
        for (std::size_t index = 0; index < _contacts.size(); ++index) {
            Contact& contact = _contacts[index];
            contact.SecondsSinceTurn += seconds;
            if (contact.Overlaps == 0 || !contact.Other)
                continue;
            contact.SecondsInside += seconds;
            if (contact.SecondsSinceTurn >= interval && takeTurn(contact) && index < _contacts.size())
                _contacts[index].SecondsSinceTurn = 0;
        }
        std::erase_if(_contacts, [interval](const Contact& contact) {
            return !contact.Other || (contact.Overlaps == 0 && contact.SecondsSinceTurn >= interval);
        });
    }

private:
    Contact* Find(const View& view) {
        const auto found = std::ranges::find(_contacts, &view, [](const Contact& each) { return each.Other.Get(); });
        return found == _contacts.end() ? nullptr : &*found;
    }

    std::vector<Contact> _contacts;
};

} // namespace brackwold
