// What a mailbox window implements so that the player logic can tell it that letters arrived or one was answered.
#pragma once

class NeighborRequest;

class Email_letters_accept {
public:
    virtual ~Email_letters_accept() = default;
    // After the reply to an answered letter was applied, with that letter.
    virtual void email_letters_accept(NeighborRequest* request) = 0;
    // After the reply to the letter-list request was stored.
    virtual void email_start() = 0;
};
