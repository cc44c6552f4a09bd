<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>DLoginWidget</name>
    <message>
        <source>Login</source>
        <translation>Giriş</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Software exit</source>
        <translation>Yazılımdan çıkış</translation>
    </message>
    <message>
        <source>Conflict, software out of operation!</source>
        <translation>Çakışma, yazılım çalışmayı durdurdu!</translation>
    </message>
</context>
</TS>
