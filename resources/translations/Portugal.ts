<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>DLoginWidget</name>
    <message>
        <source>Login</source>
        <translation>Entrar</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Software exit</source>
        <translation>Saída do software</translation>
    </message>
    <message>
        <source>Conflict, software out of operation!</source>
        <translation>Conflito, o software deixou de funcionar!</translation>
    </message>
</context>
</TS>
