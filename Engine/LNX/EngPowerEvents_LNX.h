// Sleep and wake: the login manager's PrepareForSleep signal on the system D-Bus. A delay
// inhibitor holds the sleep back until the program has torn its graphics objects down.
#ifndef ENG_POWER_EVENTS_LNX_H
#define ENG_POWER_EVENTS_LNX_H

typedef enum
{
  ENG_POWER_MESSAGE_CAN_SLEEP = 0,
  ENG_POWER_MESSAGE_WILL_SLEEP = 1,
  ENG_POWER_MESSAGE_POWERED_ON = 2
} _EngPowerMessage;

// Once, before the window is made; without a system bus it logs and returns 0 (the program runs
// on without sleep notifications).
char EngPowerEventsRegisterForNotifications_LNX();
void EngPowerEventsDeregisterNotifications_LNX();
// Delivers pending notifications on the calling (main) thread; the event pump calls it.
void EngPowerEventsServe_LNX();
// The notification handler.
void EngPowerEventsCB_LNX(_EngPowerMessage message);

char EngPowerEventsIsRegistered_LNX();
char EngPowerEventsIsSystemSleeping_LNX();
// 1 while a delay inhibitor is held.
char EngPowerEventsHoldsInhibitor_LNX();

#endif
