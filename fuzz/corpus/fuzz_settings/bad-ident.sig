..\Bob
