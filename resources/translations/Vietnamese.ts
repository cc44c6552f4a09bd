<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
<context>
    <name>DLoginWidget</name>
    <message>
        <source>Login</source>
        <translation>Đăng nhập</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Software exit</source>
        <translation>Thoát phần mềm</translation>
    </message>
    <message>
        <source>Conflict, software out of operation!</source>
        <translation>Xung đột, phần mềm đã ngừng hoạt động!</translation>
    </message>
</context>
</TS>
