#pragma once

// The online update's FTP parameters, exchanged with the update code as fixed 8-bit texts.
struct ftpServerInfo
{
    char url[128] = {};
    char user[128] = {};
    char password[128] = {};
    int serverIndex = 0; // 0 or 1: the server in use; 404: no server answered
};
