// The maker's web server. Every page the game opens, every request it sends there and the credits
// take the address from here, so they can never point at different hosts.
#ifndef MAKER_WEB_SITE_H
#define MAKER_WEB_SITE_H

#define MAKER_WEB_HOST "www.tarvotarvo.example"
#define MAKER_WEB_SERVER "https://" MAKER_WEB_HOST

#endif
