<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>DLoginWidget</name>
    <message>
        <source>Login</source>
        <translation>تسجيل الدخول</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Software exit</source>
        <translation>خروج البرنامج</translation>
    </message>
    <message>
        <source>Conflict, software out of operation!</source>
        <translation>تعارض، توقف البرنامج عن العمل!</translation>
    </message>
</context>
</TS>
