Player42
